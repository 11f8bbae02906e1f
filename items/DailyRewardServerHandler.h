#pragma once
// The daily rewards' server facade, a service in the ServiceLocator while
// the feature is active: it fetches the calendar and claims a day, and
// hands the results to its subscribers. A fetch subscriber stays for every
// later result until it disconnects; each result reaches all of them. A
// claim is acted on once whichever transport answers first; a granted one
// sets the wallet (UserData) before its subscribers run.
//
// In mock mode (a debug setting) nothing is sent: a local seven-day
// calendar is served whose first day becomes ready 30 seconds after the
// first fetch, and a claim marks it earned without touching the wallet.

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "core/services/ITarnwickService.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "items/DailyRewardData.h"

namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

namespace Modules::GameProgress::Rewards {

class DailyRewardServerHandler final : public Modules::Utilities::ServiceLocator::Scripts::ITarnwickService {
 public:
  explicit DailyRewardServerHandler(bool isMock) : isMock(isMock) {}
  ~DailyRewardServerHandler() override;
  void Start() override {}

  engine::Event<const UserDailyRewardData&> onDataFetchedCompleted;
  engine::Event<> onDataFetchFailed;
  engine::Event<const RewardList&, const UserDailyRewardData&> onRewardClaimCompleted;
  engine::Event<> onRewardClaimFailed;

  // Subscribes `onComplete` (kept until its connection is disconnected),
  // then fetches.
  engine::Connection RequestForDataMain(std::function<void(const UserDailyRewardData&)> onComplete);
  void RequestForData();

  struct ClaimSubscription {
    engine::Connection failed;
    engine::Connection completed;
    void Release() {
      failed.disconnect();
      completed.disconnect();
    }
  };
  // Subscribes the two handlers and claims `data`'s day; the claimer
  // releases its subscription when its answer comes.
  ClaimSubscription TryToClaimRewards(const DailyRewardData& data, std::function<void()> onError,
                                      std::function<void(const RewardList&, const UserDailyRewardData&)> onComplete);
  static std::string CreateClaimRewardFromDailyRewardRequestBody(int dayIndex);

  bool IsMock() const { return isMock; }

 private:
  void HandleDataReply(const Network::Common::CallReply& reply);
  void HandleClaimReply(const Network::Common::CallReply& reply);
  void RequestForMockData();
  void ClaimMock(int dayIndex);
  void Keep(std::shared_ptr<Network::Common::ServerCall> call);

  bool isMock = false;
  std::optional<UserDailyRewardData> lastMockData;
  std::optional<engine::UtcTime> mockReadyAt_;
  std::vector<std::shared_ptr<Network::Common::ServerCall>> calls_;
};

}  // namespace Modules::GameProgress::Rewards
