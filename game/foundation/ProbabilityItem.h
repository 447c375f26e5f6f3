#pragma once

/// One entry of a weighted draw: `value` is chosen with `percent` out of the table's total weight.
struct ProbabilityItem {
    int percent = 0;  ///< Weight of the entry, in percent of 100.
    int value = 0;    ///< What the draw gives for this entry.
};
