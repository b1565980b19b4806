#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarvik::platform {

// The platform's raw values; any other number can come too and stands for a state this code predates.
enum class PhotoAuthorizationStatus : int {
  notDetermined = 0,
  restricted = 1,
  denied = 2,
  authorized = 3,
  limited = 4
};

// The device's photo library as the host or a test sets it up: the authorisation status, the answer the
// person gives when asked for access, and the assets known by reference URL (with their file names).
// requestAuthorization() hands its answer over on a thread of its own, as the platform may: callers move
// it to the main queue themselves. With no answer set, requests wait until answerPendingRequests().
class PhotoLibrary {
 public:
  using AuthorizationHandler = std::function<void(PhotoAuthorizationStatus)>;

  [[nodiscard]] static PhotoLibrary& shared();

  [[nodiscard]] PhotoAuthorizationStatus authorizationStatus() const;
  void setAuthorizationStatus(PhotoAuthorizationStatus status);
  void requestAuthorization(AuthorizationHandler handler);
  // What the person answers to the next requests; none: they wait.
  void setRequestAnswer(std::optional<PhotoAuthorizationStatus> answer);
  void answerPendingRequests(PhotoAuthorizationStatus answer);
  [[nodiscard]] std::size_t pendingRequestCount() const;

  // An asset of the library; its file name may be missing.
  void addAsset(const std::string& referenceURL, std::optional<std::string> filename);
  // The file name of the first asset at that reference URL: nothing when there is no such asset, an
  // empty optional inside when the asset has no file name.
  [[nodiscard]] std::optional<std::optional<std::string>> assetFilename(
      const std::string& referenceURL) const;

  void reset();

 private:
  void answer(std::vector<AuthorizationHandler> handlers, PhotoAuthorizationStatus status);

  mutable std::mutex mutex_;
  PhotoAuthorizationStatus status_ = PhotoAuthorizationStatus::notDetermined;
  std::optional<PhotoAuthorizationStatus> answer_;
  std::vector<AuthorizationHandler> pending_;
  std::map<std::string, std::optional<std::string>> assets_;
};

}  // namespace tarvik::platform
