/*
 * Converts an int-to-int map to and from the object graph of a .NET dictionary, and derives the
 * array capacity and bucket count that the list and dictionary writers store. Writing works from
 * the bottom up: the comparer, then the pairs, then their array, and last the dictionary, because
 * a parent holds the graph indices its children were given. Reading goes down the same chain and
 * gives up with false at the first object that doesn't fit, so the map may then hold only the
 * pairs read before it.
 */
#include "game/state/nrbf_collections.h"

namespace nrbf {
namespace {

// The runtime's table of bucket counts; past its end it takes the next odd
// number that is prime and not 1 modulo 101.
constexpr int32_t HASH_PRIMES[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool isPrime(int64_t n) {
  if (n < 2) return false;
  for (int64_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

// Takes the first table entry that is large enough (6 gives 7, 14 gives 17). Beyond the table,
// `min | 1` makes the start odd so that steps of 2 visit only odd candidates.
int64_t primeAtLeast(int64_t min) {
  for (int32_t p : HASH_PRIMES) {
    if (p >= min) return p;
  }
  for (int64_t n = min | 1;; n += 2) {
    if (isPrime(n) && (n - 1) % 101 != 0) return n;
  }
}

std::string qualifiedInt32() { return qualifiedName(INT32_TYPE, CORE_LIBRARY); }

std::shared_ptr<const ClassInfo> pairClass() {
  // Built once, so all pair objects point at the same metadata.
  static const auto cls = std::make_shared<const ClassInfo>(
      ClassInfo{keyValuePairTypeName(qualifiedInt32(), qualifiedInt32()),
                {},
                {"key", "value"},
                {TypeInfo::of(PrimitiveType::Int32), TypeInfo::of(PrimitiveType::Int32)}});
  return cls;
}

// Names and values are matched by position, so a dictionary with three values and one with four
// need separate metadata. `withPairs` must agree with whether the caller appended a pairs value.
std::shared_ptr<const ClassInfo> dictionaryClass(bool withPairs) {
  auto make = [](bool pairs) {
    ClassInfo cls{Codec<std::map<int32_t, int32_t>>::typeName(),
                  {},
                  {"Version", "Comparer", "HashSize"},
                  {TypeInfo::of(PrimitiveType::Int32), TypeInfo::systemClass(equalityComparerTypeName(qualifiedInt32())),
                   TypeInfo::of(PrimitiveType::Int32)}};
    if (pairs) {
      cls.memberNames.emplace_back("KeyValuePairs");
      cls.memberTypes.push_back(TypeInfo::systemClass(pairClass()->name + "[]"));
    }
    return std::make_shared<const ClassInfo>(std::move(cls));
  };
  static const auto empty = make(false);
  static const auto filled = make(true);
  return withPairs ? filled : empty;
}

}  // namespace

int32_t listCapacity(int32_t count) {
  if (count <= 0) return 0;
  int64_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return static_cast<int32_t>(capacity);
}

int32_t dictionaryHashSize(int32_t count) {
  if (count <= 0) return 0;
  // Replays the growth step by step, since the result depends on the sizes passed through: for 8
  // entries, 3 doubles to 6 and becomes 7, then 14 becomes 17.
  int64_t size = HASH_PRIMES[0];
  while (size < count) size = primeAtLeast(2 * size);
  return static_cast<int32_t>(size);
}

// The cast through uint32_t keeps the upper 32 bits zero: -1 is stored as 0xFFFFFFFF, not
// sign-extended to 64 bits.
Value int32Value(int32_t v) { return Value::primitiveBits(PrimitiveType::Int32, static_cast<uint32_t>(v)); }

std::string Codec<std::map<int32_t, int32_t>>::typeName() {
  return dictionaryTypeName(qualifiedInt32(), qualifiedInt32());
}

Value Codec<std::map<int32_t, int32_t>>::write(GraphBuilder& b, const std::map<int32_t, int32_t>& map) {
  // The default comparer is a process-wide singleton: one object per stream.
  std::string comparerName = equalityComparerTypeName(qualifiedInt32());
  uint32_t comparer = b.shared(comparerName, [&] {
    return b.addClass(std::make_shared<const ClassInfo>(ClassInfo{comparerName, {}, {}, {}}), {});
  });
  auto count = static_cast<int32_t>(map.size());
  std::vector<Value> values = {int32Value(count), Value::object(comparer), int32Value(dictionaryHashSize(count))};
  if (count > 0) {
    std::vector<Value> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) {
      // The final `true` marks the pair as a value type, because KeyValuePair is a struct.
      pairs.push_back(Value::object(b.addClass(pairClass(), {int32Value(key), int32Value(value)}, true)));
    }
    values.push_back(Value::object(
        b.addArray(TypeInfo::systemClass(pairClass()->name), {count}, ArrayShape::Single, std::move(pairs))));
  }
  return Value::object(b.addClass(dictionaryClass(count > 0), std::move(values)));
}

bool Codec<std::map<int32_t, int32_t>>::read(ReadContext& ctx, const Value& v, std::map<int32_t, int32_t>& out) {
  out.clear();
  if (v.isNull()) return true;
  static const std::string canonical = canonicalTypeName(typeName());
  static const std::string pairCanonical = canonicalTypeName(pairClass()->name);
  const Object* dictionary = ctx.classObject(v, canonical);
  if (!dictionary) return false;
  // The version, comparer and hash size are not looked at; the pairs alone determine the map.
  const Value* pairsValue = ctx.member(*dictionary, "KeyValuePairs");
  if (!pairsValue || pairsValue->isNull()) return true;  // never filled
  const Object* pairs = ctx.oneDimensional(*pairsValue);
  if (!pairs) return false;
  for (const Value& element : pairs->values) {
    // A null element yields no object here, so it fails the whole read instead of being skipped.
    const Object* pair = ctx.classObject(element, pairCanonical);
    if (!pair) return false;
    const Value* key = ctx.member(*pair, "key");
    const Value* value = ctx.member(*pair, "value");
    int32_t k = 0, val = 0;
    if (!key || !value || !Codec<int32_t>::read(ctx, *key, k) || !Codec<int32_t>::read(ctx, *value, val)) return false;
    // When a key occurs twice, the later pair wins.
    out[k] = val;
  }
  return true;
}

}  // namespace nrbf
