#pragma once
// Whole save files: one root object per stream. `serialize` writes a record
// (or a list or grid of records) exactly as the standard serializer would;
// `deserialize` accepts any stream whose root is of the expected type.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/nrbf_collections.h"
#include "game/state/nrbf_reader.h"
#include "game/state/nrbf_writer.h"

namespace nrbf {

template <class T>
struct Decoded {
  std::optional<T> value;
  std::string error;                  // why there is no value
  bool wrongRoot = false;             // the stream is readable but its root is another type
  std::vector<std::string> problems;  // members that did not fit and read as zero
};

template <class T>
std::string serialize(const T& root) {
  GraphBuilder builder;
  Value v = Codec<T>::write(builder, root);
  return writeStream(builder.finish(v.index));
}

template <class T>
Decoded<T> deserialize(std::string_view bytes) {
  Decoded<T> out;
  ReadResult read = readStream(bytes);
  if (!read.graph) {
    out.error = read.error;
    return out;
  }
  ReadContext ctx(*read.graph);
  T value = Codec<T>::zero();
  if (!Codec<T>::read(ctx, Value::object(read.graph->root), value)) {
    out.wrongRoot = true;
    out.error = "root object is " + describeObject(*read.graph, read.graph->root) + ", not the expected type";
    return out;
  }
  out.value = std::move(value);
  out.problems = ctx.problems();
  return out;
}

}  // namespace nrbf
