#pragma once

// One field list per record drives both the table reader and the account text.
//
// A record declares its fields once, in declaration order:
//
//   struct MoneyData {
//     int gem = 0, gold = 0, heart = 0;
//     static constexpr auto Fields() {
//       return std::tuple{Field("gem", &MoneyData::gem), Field("gold", &MoneyData::gold), ...};
//     }
//   };
//
// A derived record puts its base's fields first with std::tuple_cat. Enumerations used in records
// give their names through EnumNames<E>. Members not listed (derived fields) are never read or
// written. The JSON binding itself lives in JsonBind.h, which only .cpp files include.

#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace lm {

template <class C, class M>
struct FieldRef {
  std::string_view name;
  M C::*member;
};

template <class C, class M>
constexpr FieldRef<C, M> Field(std::string_view name, M C::*member) {
  return {name, member};
}

template <class T>
concept Record = requires { T::Fields(); };

struct EnumName {
  std::string_view name;
  int value;
};

// Specialise with `static constexpr EnumName kNames[] = {...}` for every enumeration in a record.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::kNames; };

// The name of an enumerator, or an empty view for a value without a name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const EnumName& n : EnumNames<E>::kNames)
    if (n.value == static_cast<int>(value)) return n.name;
  return {};
}

}  // namespace lm
