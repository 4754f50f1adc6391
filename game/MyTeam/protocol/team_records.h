#pragma once
// The team service's request and response records. Members are declared in
// the order they travel: each record lists its members once, in `fields`, and
// both directions of the JSON mapping (team_json.h) walk that list. Answers
// always carry every member; members missing from a body keep their defaults.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace MyTeam {

// The login body: the player's login identity.
struct Identity {
  std::string googleId;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("googleId", s.googleId);
  }
};

// A team: the creation body and the answer of team info and team lists.
struct TeamData {
  int32_t id = 0;
  std::string activity;
  int32_t capacity = 0;  // members now; full at 50
  std::string country;
  std::string image;  // logo sprite name in "team/teamlogo"
  int32_t requiredLevel = 0;
  int32_t score = 0;
  std::string teamDescribe;
  std::string teamName;
  std::string teamType;  // "Open" or "Close"
  int32_t totalUserHelps = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("id", s.id);
    f("activity", s.activity);
    f("capacity", s.capacity);
    f("country", s.country);
    f("image", s.image);
    f("requiredLevel", s.requiredLevel);
    f("score", s.score);
    f("teamDescribe", s.teamDescribe);
    f("teamName", s.teamName);
    f("teamType", s.teamType);
    f("totalUserHelps", s.totalUserHelps);
  }
};

// A player on the server.
struct UserInfo {
  std::string country;
  std::string googleId;
  int32_t id = 0;
  int32_t isGoldenPass = 0;
  int32_t isLeader = 0;
  int32_t teamId = 0;
  int32_t level = 0;
  std::string joinTeamTime;
  int32_t kingSCupLevel = 0;
  int32_t lightingFlushLevel = 0;
  std::string name;
  int32_t skyRaceLevel = 0;
  int32_t teamBattleLevel = 0;
  int32_t teamTreasureLevel = 0;
  int32_t helps = 0;

  bool operator==(const UserInfo&) const = default;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("country", s.country);
    f("googleId", s.googleId);
    f("id", s.id);
    f("isGoldenPass", s.isGoldenPass);
    f("isLeader", s.isLeader);
    f("teamId", s.teamId);
    f("level", s.level);
    f("joinTeamTime", s.joinTeamTime);
    f("kingSCupLevel", s.kingSCupLevel);
    f("lightingFlushLevel", s.lightingFlushLevel);
    f("name", s.name);
    f("skyRaceLevel", s.skyRaceLevel);
    f("teamBattleLevel", s.teamBattleLevel);
    f("teamTreasureLevel", s.teamTreasureLevel);
    f("helps", s.helps);
  }
};

struct UpdateUserInfo {
  std::string country;
  std::string name;
  int32_t isGoldenPass = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("country", s.country);
    f("name", s.name);
    f("isGoldenPass", s.isGoldenPass);
  }
};

// The team name cannot be changed, so it is not here.
struct UpdateTeamInfo {
  std::string activity;
  std::string country;
  std::string image;
  int32_t requiredLevel = 0;
  std::string teamDescribe;
  std::string teamType;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("activity", s.activity);
    f("country", s.country);
    f("image", s.image);
    f("requiredLevel", s.requiredLevel);
    f("teamDescribe", s.teamDescribe);
    f("teamType", s.teamType);
  }
};

struct UpdateLevel {
  int32_t level = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("level", s.level);
  }
};

struct UpdateHelps {
  int32_t helps = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("helps", s.helps);
  }
};

struct JoinTeamInfo {
  int32_t teamId = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("teamId", s.teamId);
  }
};

struct KickOutUser {
  int32_t kickOutUserId = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("kickOutUserId", s.kickOutUserId);
  }
};

struct OrderCreateData {
  int32_t id = 0;
  int32_t amount = 0;
  std::string orderType;
  std::string remark;
  std::string createTime;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("id", s.id);
    f("amount", s.amount);
    f("orderType", s.orderType);
    f("remark", s.remark);
    f("createTime", s.createTime);
  }
};

// The common start of every team feed entry.
struct ItemInfo {
  int32_t id = 0;
  int32_t teamId = 0;
  int32_t userId = 0;  // the author's UserInfo.id
  std::string time;    // "yyyy-MM-dd HH:mm:ss" UTC, so text order is time order
  std::string userName;
  int32_t isGoldenPass = 0;

  // Feed order: the earlier time first, by ordinal comparison of the time texts.
  static bool earlier(const ItemInfo& a, const ItemInfo& b) { return a.time < b.time; }

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("id", s.id);
    f("teamId", s.teamId);
    f("userId", s.userId);
    f("time", s.time);
    f("userName", s.userName);
    f("isGoldenPass", s.isGoldenPass);
  }
};

struct ChatInfo : ItemInfo {
  std::string descn;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    ItemInfo::fields(s, f);
    f("descn", s.descn);
  }
};

struct LivesInfo : ItemInfo {
  int32_t isUsed = 0;
  int32_t helpCount = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    ItemInfo::fields(s, f);
    f("isUsed", s.isUsed);
    f("helpCount", s.helpCount);
  }
};

struct OrderInfo : ItemInfo {
  std::string remark;
  int32_t amount = 0;
  std::string type;
  std::string createTime;
  std::string teamnName;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    ItemInfo::fields(s, f);
    f("remark", s.remark);
    f("amount", s.amount);
    f("type", s.type);
    f("createTime", s.createTime);
    f("teamnName", s.teamnName);
  }
};

// One help given to a lives request.
struct HelpInfo {
  int32_t id = 0;
  int32_t livesId = 0;
  int32_t helpUserId = 0;
  std::string createTime;
  std::string userName;
  bool isUse = false;

  bool operator==(const HelpInfo&) const = default;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("id", s.id);
    f("livesId", s.livesId);
    f("helpUserId", s.helpUserId);
    f("createTime", s.createTime);
    f("userName", s.userName);
    f("isUse", s.isUse);
  }
};

// The "data" of a paged list; `list` holds the entries as JSON.
struct PageData {
  int32_t totalCount = 0;
  int32_t pageSize = 0;
  int32_t totalPage = 0;
  int32_t currPage = 0;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("totalCount", s.totalCount);
    f("pageSize", s.pageSize);
    f("totalPage", s.totalPage);
    f("currPage", s.currPage);
    f("list", s.list);
  }
};

struct TokenData {
  int32_t expire = 0;  // seconds the token stays valid without use
  std::string token;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("expire", s.expire);
    f("token", s.token);
  }
};

// The login answer.
struct TokenResponse {
  std::string msg;
  int32_t code = 0;
  TokenData data;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("msg", s.msg);
    f("code", s.code);
    f("data", s.data);
  }
};

// The envelope of any answer, without its "data".
struct reqdata {
  std::string msg;
  int32_t code = 0;

  template <class Self, class F>
  static void fields(Self& s, F&& f) {
    f("msg", s.msg);
    f("code", s.code);
  }
};

}  // namespace MyTeam
