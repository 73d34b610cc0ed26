// The transfer of single packs into the cache. Only this folder uses it.
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/net/Http.h"

namespace engine::Delivery {

// Joins the pack's transfer, if one is under way. It runs on even if nobody waits for it. The file
// enters the cache only with the catalog's size and hash. Fails with `Error`.
Task<> FetchPack(const PackInfo& pack, std::string address);
// 0 unless it is under way.
int64_t ReceivedBytesOf(const PackInfo& pack);

// Throws the `Error` that fits the reply's failure, if it has one.
void ThrowIfFailed(const HttpResponse& reply, std::string_view what);

}  // namespace engine::Delivery
