#pragma once
// The one place each save record declares its members: name, field, and (by
// the field's C++ type) how it is written. Both the writer and the reader walk
// this list, in the declared order, which is the member order in the file.
//
//   template <> struct nrbf::Schema<PackCountdown> {
//     static constexpr std::string_view name = "PackCountdown";
//     static constexpr auto fields = std::make_tuple(
//         nrbf::field("dateTime", &PackCountdown::dateTime),
//         nrbf::field("continueTime", &PackCountdown::continueTime));
//   };
#include <string_view>
#include <tuple>

namespace nrbf {

template <class Owner, class M>
struct Field {
  std::string_view name;
  M Owner::*member;
};

template <class Owner, class M>
constexpr Field<Owner, M> field(std::string_view name, M Owner::*member) {
  return {name, member};
}

// Specialised by every record type of the game library.
template <class T>
struct Schema;

template <class T>
concept Record = requires {
  Schema<T>::name;
  Schema<T>::fields;
};

}  // namespace nrbf
