#!/usr/bin/env bash
# Makes a throw-away CA and two server certificates signed by it, for the
# HTTP client's TLS tests:
#   ca.pem                    the CA
#   good.pem / good.key       for localhost and 127.0.0.1
#   other.pem / other.key     for elsewhere.test only (a host-name mismatch)
set -euo pipefail
dir=$1
mkdir -p "$dir"
cd "$dir"
curve=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
openssl req -x509 "${curve[@]}" -keyout ca.key -out ca.pem -days 36500 -subj "/CN=HTTP test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
sign() {
  local name=$1 san=$2
  openssl req "${curve[@]}" -keyout "$name.key" -out "$name.csr" -subj "/CN=$name" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n' \
    "$san" > "$name.ext"
  openssl x509 -req -in "$name.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -days 36500 \
    -extfile "$name.ext" -out "$name.pem" 2>/dev/null
}
sign good "DNS:localhost,IP:127.0.0.1"
sign other "DNS:elsewhere.test"
