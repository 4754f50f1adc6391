#pragma once
// The type and library names the standard serializer writes, so that our
// files read on the original phone builds and theirs read here.
#include <string>
#include <string_view>

namespace nrbf {

// The library that declares the game's record types (Unity's default script assembly).
inline constexpr std::string_view GAME_LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The core library; it never gets a library record, it only appears inside generic names.
inline constexpr std::string_view CORE_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view INT32_TYPE = "System.Int32";
inline constexpr std::string_view STRING_TYPE = "System.String";

// "System.Int32, mscorlib, ..." — a generic argument as the serializer spells it.
std::string qualifiedName(std::string_view typeName, std::string_view library);
std::string listTypeName(std::string_view qualifiedElement);
std::string dictionaryTypeName(std::string_view qualifiedKey, std::string_view qualifiedValue);
std::string keyValuePairTypeName(std::string_view qualifiedKey, std::string_view qualifiedValue);
std::string equalityComparerTypeName(std::string_view qualifiedKey);

// The type name without any assembly qualification, at every generic level:
// "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=2.0.0.0, ...]]"
// becomes "System.Collections.Generic.List`1[System.Int32]". Files from other
// runtime versions differ only in those qualifications. Malformed names come back unchanged.
std::string canonicalTypeName(std::string_view name);

}  // namespace nrbf
