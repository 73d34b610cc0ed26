#pragma once

#include "engine/describe/Codec.h"
#include "formats/Value.h"

namespace VezodOdod {

using formats::DateTime;

}  // namespace VezodOdod

// ISO 8601: "2030-01-02T03:04:05.678Z". A time without a zone is read as UTC.
template <>
struct engine::Codec<formats::DateTime> : PlainCodec<formats::DateTime> {
  static void Read(formats::DateTime& value, const Json& data, DataReader& reader);
  static Json Write(formats::DateTime value);
};
