#pragma once
// Drawing items at random without repeats, through the program's random source: one
// uniform number per attempt, an index Int(u * n), drawn again while it is taken.
#include <vector>

namespace qv::activity {

// `count` distinct indexes below `population`, in the order drawn. A count larger than
// the population is cut to it (the draw could never end otherwise).
std::vector<int> DrawDistinct(int count, int population);
// A shuffle of 0..n-1: entry j is the index drawn j-th (order[j] = r, the first free r).
std::vector<int> ShuffleOrder(int n);
// Whether `order` holds each of 0..n-1 exactly once.
bool IsPermutation(const std::vector<int>& order, int n);

} // namespace qv::activity
