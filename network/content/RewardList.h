#pragma once
// Rewards are polymorphic and shared: a list of them holds pointers.

#include <memory>
#include <vector>

class IReward;

using RewardList = std::vector<std::shared_ptr<IReward>>;
