#pragma once
// dynamic_cast of a component, its answer remembered per class.
//
// Whether a component is a T, and where its T part lies in it, is the same
// for every component of one class. Lookups by type run on hot paths
// (activation, layout, searches of subtrees), and a dynamic_cast that fails
// walks the component's whole class hierarchy; so the answer is worked out
// once per class and T, and then read from a table keyed by the class.
// A Behaviour, asked for on every activation, names itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <typename T>
T* componentCast(Component* c) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, Behaviour>) {
    return c->asBehaviour();
  } else {
    constexpr std::ptrdiff_t notA = std::numeric_limits<std::ptrdiff_t>::min();
    // Per thread, as engines are: each runs on the thread that made it.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    const std::type_info* type = &typeid(*c);
    auto* bytes = reinterpret_cast<char*>(c);
    if (auto it = known.find(type); it != known.end()) {
      return it->second == notA ? nullptr : reinterpret_cast<T*>(bytes + it->second);
    }
    T* t = dynamic_cast<T*>(c);
    known.emplace(type, t == nullptr ? notA : reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(t)) - bytes);
    return t;
  }
}

}  // namespace engine
