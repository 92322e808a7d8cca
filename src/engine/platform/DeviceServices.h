#pragma once

// The device services that come from outside the game (store, ads, cloud, sign-in). The run
// installs them; a slot left empty means the device has no such service (tests, the simulator),
// and the rules then act as on a device where the service is unavailable.

namespace lm {

class IPurchasingService;
class IAdsService;
class ICloudStore;
class ICloudFolder;
class ISignInService;

class DeviceServices {
 public:
  DeviceServices() = delete;

  static IPurchasingService* purchasing() { return s_purchasing; }
  static IAdsService* ads() { return s_ads; }
  static ICloudStore* cloud() { return s_cloud; }
  static ICloudFolder* cloudFolder() { return s_cloudFolder; }
  static ISignInService* signIn() { return s_signIn; }

  static void SetPurchasing(IPurchasingService* service) { s_purchasing = service; }
  static void SetAds(IAdsService* service) { s_ads = service; }
  static void SetCloud(ICloudStore* store) { s_cloud = store; }
  static void SetCloudFolder(ICloudFolder* folder) { s_cloudFolder = folder; }
  static void SetSignIn(ISignInService* service) { s_signIn = service; }

 private:
  inline static IPurchasingService* s_purchasing = nullptr;
  inline static IAdsService* s_ads = nullptr;
  inline static ICloudStore* s_cloud = nullptr;
  inline static ICloudFolder* s_cloudFolder = nullptr;
  inline static ISignInService* s_signIn = nullptr;
};

}  // namespace lm
