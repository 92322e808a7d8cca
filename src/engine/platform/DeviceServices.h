#pragma once

// The device services that come from outside the game (store, ads, cloud). The run installs
// them; a slot left empty means the device has no such service (tests, the simulator), and the
// rules then act as on a device where the service is unavailable.

namespace lm {

class IPurchasingService;
class IAdsService;
class ICloudStore;

class DeviceServices {
 public:
  DeviceServices() = delete;

  static IPurchasingService* purchasing() { return s_purchasing; }
  static IAdsService* ads() { return s_ads; }
  static ICloudStore* cloud() { return s_cloud; }

  static void SetPurchasing(IPurchasingService* service) { s_purchasing = service; }
  static void SetAds(IAdsService* service) { s_ads = service; }
  static void SetCloud(ICloudStore* store) { s_cloud = store; }

 private:
  inline static IPurchasingService* s_purchasing = nullptr;
  inline static IAdsService* s_ads = nullptr;
  inline static ICloudStore* s_cloud = nullptr;
};

}  // namespace lm
