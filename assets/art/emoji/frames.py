#!/usr/bin/env python3
"""Writes the emoji pictures of assets/emoji/EmojiCatalogue.json into this
folder: each emoji's button picture ("Emoji_<Name>", 128x128) and its
animation sheet ("Emoji_<Name>_Sheet", 1024x1024: 16 frames of 256x256, left
to right from the top row, as the catalogue cuts them), and the mute
button's two icons. Each emoji is one drawing of a 256-unit frame at a time
t in [0, 1); the sheet holds t = 0, 1/16, ... and the button picture one
still of it. Run it again after changing a drawing: python3 frames.py
"""
import math, os
OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#3B2A20"
TAU = 2 * math.pi

def face(fill="#F5CB3C", edge="#C9A21E"):
    return (f'<circle cx="128" cy="138" r="100" fill="{edge}"/>'
            f'<circle cx="128" cy="132" r="100" fill="{fill}" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="92" cy="78" rx="30" ry="16" fill="#FFFFFF" opacity="0.35" transform="rotate(-30 92 78)"/>')

def heart(cx, cy, s, fill="#F0506E", edge="#B8324F"):
    return (f'<path transform="translate({cx:.1f} {cy:.1f}) scale({s:.3f})" '
            f'd="M0 12 C-4 8 -20 -2 -20 -12 C-20 -20 -12 -24 -6 -22 C-3 -21 -1 -19 0 -16 C1 -19 3 -21 6 -22 C12 -24 20 -20 20 -12 C20 -2 4 8 0 12 Z" '
            f'fill="{fill}" stroke="{edge}" stroke-width="{3 / s:.2f}" stroke-linejoin="round"/>')

def tear(cx, cy, s):
    return (f'<path transform="translate({cx:.1f} {cy:.1f}) scale({s:.3f})" d="M0 -14 C6 -4 10 2 10 6 A10 10 0 0 1 -10 6 C-10 2 -6 -4 0 -14 Z" '
            f'fill="#5EC4E8" stroke="#3596BB" stroke-width="{2.5 / s:.2f}"/>')

def laughing(t):
    bob = 6 * math.sin(TAU * 2 * t)
    rot = 6 * math.sin(TAU * t)
    spurt = (t * 2) % 1
    tears = "".join(tear(128 + sx * (98 + 22 * spurt), 112 - 24 * spurt + 70 * spurt * spurt, 0.9 - 0.3 * spurt) for sx in (-1, 1))
    open_ = 30 + 8 * math.sin(TAU * 2 * t)
    return (f'<g transform="translate(0 {bob:.1f}) rotate({rot:.1f} 128 132)">{face()}'
            f'<path d="M76 104 Q92 92 108 110 M148 110 Q164 92 180 104" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M78 144 H178 Q178 {144 + open_ + 26:.0f} 128 {144 + open_ + 26:.0f} Q78 {144 + open_ + 26:.0f} 78 144 Z" fill="{INK}"/>'
            f'<rect x="88" y="144" width="80" height="12" rx="4" fill="#FFFFFF"/>'
            f'<ellipse cx="128" cy="{144 + open_ + 14:.0f}" rx="26" ry="10" fill="#F0506E"/>'
            f'{tears}</g>')

def angry(t):
    shake = 5 * math.sin(TAU * 4 * t)
    puffs = ""
    for k, sx in ((0, -1), (0.5, 1)):
        p = (t + k) % 1
        puffs += (f'<circle cx="{128 + sx * (70 + 20 * p):.1f}" cy="{44 - 40 * p:.1f}" r="{10 + 12 * p:.1f}" '
                  f'fill="#FFF6E8" opacity="{0.9 * (1 - p):.2f}"/>')
    return (f'<g transform="translate({shake:.1f} 0)">{face("#EF5F5F", "#C23E44")}'
            f'<path d="M66 92 L114 112 M190 92 L142 112" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<circle cx="98" cy="128" r="11" fill="{INK}"/><circle cx="158" cy="128" r="11" fill="{INK}"/>'
            f'<path d="M88 188 Q128 156 168 188" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'</g>{puffs}')

def crying(t):
    flow = 0.5 + 0.5 * math.sin(TAU * 2 * t)
    drops = ""
    for sx in (-1, 1):
        p = (t * 2 + (0.5 if sx > 0 else 0)) % 1
        drops += tear(128 + sx * 52, 150 + 90 * p, 0.8)
    streams = "".join(
        f'<path d="M{128 + sx * 52} 122 V{160 + 40 * flow:.0f}" stroke="#5EC4E8" stroke-width="14" stroke-linecap="round" opacity="0.9"/>'
        for sx in (-1, 1))
    wobble = 4 * math.sin(TAU * 4 * t)
    return (f'{face()}'
            f'<path d="M62 96 L108 84 M194 96 L148 84" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M58 120 Q76 132 96 120 M160 120 Q180 132 198 120" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M92 {186 + wobble:.1f} Q110 160 128 {170 - wobble:.1f} Q146 160 164 {186 + wobble:.1f} Z" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'{streams}{drops}')

def love(t):
    beat = 1 + 0.18 * max(0, math.sin(TAU * 2 * t))
    floating = ""
    for k, x in ((0, 40), (0.33, 214), (0.66, 200)):
        p = (t + k) % 1
        floating += f'<g opacity="{1 - p:.2f}">{heart(x + 8 * math.sin(TAU * p), 120 - 100 * p, 0.7 + 0.3 * p)}</g>'
    return (f'{face()}'
            f'{heart(94, 118, 1.25 * beat)}{heart(162, 118, 1.25 * beat)}'
            f'<path d="M82 166 Q128 208 174 166" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'{floating}')

def thinking(t):
    tilt = -6 + 4 * math.sin(TAU * t)
    dots = ""
    shown = int(t * 4) % 4
    for k in range(3):
        if k < shown:
            dots += f'<circle cx="{186 + 18 * k}" cy="{60 - 14 * k}" r="{6 + 3 * k}" fill="#FFF6E8" stroke="#E6D5BC" stroke-width="3"/>'
    look = 3 * math.sin(TAU * t)
    return (f'<g transform="rotate({tilt:.1f} 128 132)">{face()}'
            f'<path d="M70 92 Q92 72 114 88" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M146 98 H186" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="{96 + look:.1f}" cy="114" r="11" fill="{INK}"/><circle cx="{164 + look:.1f}" cy="118" r="11" fill="{INK}"/>'
            f'<path d="M104 176 Q132 166 160 172" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M88 236 C84 214 96 198 120 196 L150 194 Q162 194 160 204 Q158 212 146 212 L128 214 Q140 222 132 236 Z" '
            f'fill="#FFB238" stroke="#D9861A" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M120 196 Q112 176 122 170 Q132 168 134 194" fill="#FFB238" stroke="#D9861A" stroke-width="3" stroke-linejoin="round"/>'
            f'</g>{dots}')

def hand(mirror, angle):
    # One open palm, fingers up, at the origin; mirrored for the left hand.
    sx = -1 if mirror else 1
    return (f'<g transform="scale({sx} 1) rotate({angle:.1f})">'
            f'<path d="M-30 60 C-40 30 -40 -10 -34 -40 Q-32 -52 -22 -50 Q-14 -48 -14 -36 L-14 -60 Q-14 -72 -3 -72 Q8 -72 8 -60 '
            f'L8 -64 Q8 -76 19 -76 Q30 -76 30 -64 L30 -52 Q30 -64 40 -62 Q50 -60 50 -48 L50 10 C50 40 36 60 10 64 Z" '
            f'fill="#FFB238" stroke="#D9861A" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-14 -36 V-6 M8 -60 V-8 M30 -52 V-6" stroke="#D9861A" stroke-width="3" stroke-linecap="round"/>'
            f'</g>')

def clapping(t):
    c = 0.5 + 0.5 * math.cos(TAU * 2 * t)   # 1 apart, 0 together
    gap = 8 + 48 * c
    angle = 10 + 18 * c
    burst = ""
    if c < 0.25:
        burst = "".join(
            f'<path d="M{128 + 70 * math.cos(math.radians(a)):.1f} {96 + 70 * math.sin(math.radians(a)):.1f} '
            f'L{128 + 100 * math.cos(math.radians(a)):.1f} {96 + 100 * math.sin(math.radians(a)):.1f}" '
            f'stroke="#F5CB3C" stroke-width="9" stroke-linecap="round"/>'
            for a in (-150, -120, -90, -60, -30))
    return (f'{burst}'
            f'<g transform="translate({128 - gap:.1f} 150)">{hand(True, -angle)}</g>'
            f'<g transform="translate({128 + gap:.1f} 150)">{hand(False, angle)}</g>')

EMOJI = {"Laughing": (laughing, 0.25), "Angry": (angry, 0.0), "Crying": (crying, 0.0),
         "Love": (love, 0.25), "Thinking": (thinking, 0.75), "Clapping": (clapping, 0.0)}

for name, (draw, rest) in EMOJI.items():
    thumb = (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
             f'  <!-- {name}: the emoji panel\'s button -->\n'
             f'  <g transform="scale(0.5)">{draw(rest)}</g>\n</svg>\n')
    open(os.path.join(OUT, f"Emoji_{name}.svg"), "w").write(thumb)
    frames = []
    for i in range(16):
        col, row = i % 4, i // 4
        frames.append(f'  <g transform="translate({col * 256} {row * 256})" clip-path="url(#frame)">{draw(i / 16)}</g>')
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">\n'
             f'  <!-- {name}: 16 frames of 256x256, left to right from the top row -->\n'
             f'  <defs><clipPath id="frame"><rect width="256" height="256"/></clipPath></defs>\n'
             + "\n".join(frames) + "\n</svg>\n")
    open(os.path.join(OUT, f"Emoji_{name}_Sheet.svg"), "w").write(sheet)

def bubble(extra):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            '  <path d="M24 22 H104 Q116 22 116 34 V80 Q116 92 104 92 H58 L36 110 V92 H24 Q12 92 12 80 V34 Q12 22 24 22 Z" '
            'fill="#FFF6E8" stroke="#3B2A20" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <circle cx="50" cy="50" r="6" fill="#3B2A20"/><circle cx="78" cy="50" r="6" fill="#3B2A20"/>\n'
            '  <path d="M46 66 Q64 80 82 66" fill="none" stroke="#3B2A20" stroke-width="6" stroke-linecap="round"/>\n'
            + extra + "</svg>\n")
# The mute button shows the state it is in (its sprite is named after what a
# tap does): while the opponent's emoji show, "Emoji_Mute" is the plain
# bubble; once muted, "Emoji_Unmute" is the bubble struck through.
open(os.path.join(OUT, "Emoji_Mute.svg"), "w").write(bubble(
    "  <!-- shown while the opponent's emoji show: a tap mutes them -->\n"))
open(os.path.join(OUT, "Emoji_Unmute.svg"), "w").write(bubble(
    "  <!-- shown while the opponent's emoji are muted: a tap shows them again -->\n"
    '  <path d="M18 112 L110 14" stroke="#FFF6E8" stroke-width="16" stroke-linecap="round"/>\n'
    '  <path d="M18 112 L110 14" stroke="#EF5F5F" stroke-width="9" stroke-linecap="round"/>\n'))
