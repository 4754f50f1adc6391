#pragma once
// The cloud save's work between the device and the player's node on the
// server, for the signed-in account (CloudServices is its face):
// - A read of the node merges it: a copy whose level is strictly higher than
//   the device's is adopted. A successful read of this account in this run
//   is what turns the uploads on, so a fresh device never overwrites a copy
//   further ahead; a failed one leaves them off.
// - An upload sends the three documents as one write of "users/<id>" with
//   the revision last seen. One is in flight at a time; one asked meanwhile
//   sends the latest state after it. A refusal because the copy moved (409)
//   reads and merges again, then uploads; any other failure tries again
//   after 5 s, doubling up to 10 minutes. A 401 signs out.
// - An adoption is saved in the same step that replaces the records, and
//   both it and the uploads wait for the start or home screen (never in the
//   middle of a level); the home screen is then built again to show it.
// Lives for the whole run on a persistent node; main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "game/frame/singleton_mono_base.h"
#include "game/services/cloud_documents.h"
#include "game/services/cloud_requests.h"

class CloudSync : public SingletonMonoBase<CloudSync> {
 public:
  static constexpr const char* CLASS_NAME = "CloudSync";
  // A read that an upload waits for starts at most this often.
  static constexpr double READ_INTERVAL = 30;
  static constexpr double FIRST_RETRY = 5;
  static constexpr double LAST_RETRY = 600;
  // How often waiting work looks whether it can go on (the screen, a retry's time).
  static constexpr float LOOK_INTERVAL = 0.25f;

  using Action = std::function<void(const std::string&)>;

  // Reads and merges the account's node; `action` hears "error" then
  // "success" after a failure, "success" after a read.
  void read(const std::string& userId, Action action);
  // An upload of the device's state to the account's node, once a read of
  // it succeeded (nothing for an account other than the one signed in).
  void upload(const std::string& userId);
  // An upload asked while the uploads are off: a read first (unless one ran
  // in the last 30 s), the upload once it succeeded.
  void uploadAfterRead(const std::string& userId);
  // The account whose node was read in this run ("" before any).
  const std::string& readUser() const { return readUser_; }
  bool reading() const { return reading_; }
  bool uploading() const { return uploading_; }
  bool uploadWanted() const { return uploadWanted_; }
  bool adoptionWaiting() const { return adoption_.has_value(); }
  // Seconds until a failed upload is tried again (0: none waits).
  double retryDelay() const { return retryDelay_; }

 private:
  void readAnswered(const std::string& userId, const CloudAnswer& answer, std::vector<Action> actions);
  void merge(CloudDocuments::Copy copy);
  void uploadAnswered(const std::string& userId, const CloudAnswer& answer);
  void retryLater(const std::string& problem);
  void look();
  void step();
  bool hasWork() const;
  bool uploadsOn() const;
  void adopt();
  void send();
  static double now();

  std::string readUser_;
  std::optional<int64_t> rev_;
  bool reading_ = false;
  std::optional<double> lastReadAt_;
  std::vector<Action> actions_;
  bool uploadWanted_ = false;
  bool uploading_ = false;
  double retryDelay_ = 0;
  double retryAt_ = 0;
  std::optional<CloudDocuments::Copy> adoption_;
  engine::TimerId looking_ = 0;
};
