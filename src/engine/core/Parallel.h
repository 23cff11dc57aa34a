#pragma once

#include <functional>

namespace torvane {

/// Splits the indices 0 to `count` into consecutive bands and hands each to `work` as [first, last), on as many
/// threads as the machine has cores, the calling one among them; returns when all are done. A band holds
/// `leastPerBand` indices or more, since a thread costs more to start than a few of them take. `work` runs on
/// several threads at once, so it must only read what the bands share and write apart.
void ForEachBand(int count, const std::function<void(int first, int last)>& work, int leastPerBand);

} // namespace torvane
