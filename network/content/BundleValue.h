#pragma once
// The value of a bundle reward: the rewards inside and how the shop shows
// them. Rewards compare by identity, so two bundles are equal only when they
// hold the very same reward objects (as a copy does).

#include <cstddef>
#include <functional>
#include <string>

#include "json/DateTime.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/content/RewardType.h"
#include "network/converters/RewardConverter.h"

struct BundleValue {
  std::string BannerId;
  BundleType Type = BundleType::A;
  json::TimePoint ArrivalDate{};
  json::TimePoint EndDate{};
  RewardList Rewards;
  int Discount = 0;

  BundleValue() = default;
  BundleValue(std::string bannerId, BundleType type, json::TimePoint arrivalDate, json::TimePoint endDate,
              RewardList rewards, int discount)
      : BannerId(std::move(bannerId)),
        Type(type),
        ArrivalDate(arrivalDate),
        EndDate(endDate),
        Rewards(std::move(rewards)),
        Discount(discount) {}

  // "BundleValue { BannerId = ..., Type = A, ..., Rewards = RewardList, Discount = 0 }".
  std::string ToString() const;

  friend bool operator==(const BundleValue&, const BundleValue&) = default;

  static constexpr auto jsonMembers = json::members(
      json::member("bannerId", &BundleValue::BannerId), json::member("type", &BundleValue::Type),
      json::member("arrivalDate", &BundleValue::ArrivalDate), json::member("endDate", &BundleValue::EndDate),
      json::member("rewards", &BundleValue::Rewards, json::convertWith<RewardConverter>),
      json::member("discount", &BundleValue::Discount));
};

template <>
struct std::hash<BundleValue> {
  std::size_t operator()(const BundleValue& value) const noexcept;
};
