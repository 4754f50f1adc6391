/*
 * Fills three save records with fixed values, so that a record written and read back can be
 * compared member by member. Each function starts from a default record, assigns its members and
 * returns it by value, sharing no state with the others. The values mostly differ within a record,
 * which makes two swapped members show up.
 */
#include "support/sample_records.h"

namespace testing_support {

namespace {

engine::DateTime local(int64_t ticks) { return engine::DateTime(ticks, engine::DateTimeKind::Local); }

}  // namespace

GameData changedGameData() {
  GameData g;
  g.curlevel = 1950;
  g.coin = 123456;
  g.stars = 19;
  g.life = 3;
  g.tool_back = 4;
  g.tool_wild = 5;
  g.tool_add5 = 6;
  g.tool_add3 = 7;
  g.tool_remove3 = 8;
  g.tool_bringWild = 9;
  g.level_chest = 11;
  g.spin_trick = 12;
  g.championLevel = 13;
  g.freeUndo = true;
  g.freeWild = true;
  g.freeAdd5 = true;
  g.removeAds = true;
  g.help = 14;
  // The ü takes two bytes in UTF-8, so these 10 characters are 11 bytes.
  g.name = "Rosa Blüte";
  g.icon = 15;
  g.flowerNum = 16;
  g.cardBgId = 3;
  // Out of numerical order on purpose of the comparison: a list that came back sorted would no
  // longer match.
  g.haveCardbgList = std::vector<int32_t>{0, 3, 5, 1, 2};
  g.challengeLevel = 70;
  g.buyGoldPass = true;
  g.todayHelps = 2;
  return g;
}

TimeInfo changedTimeInfo() {
  TimeInfo t;
  t.harvestTime = 63900000000;
  t.taskDay = 73;
  t.completeMissionNum = 9;
  t.packetLv = 2;
  t.changeCount = 1;
  t.lockPaster = true;
  t.pasterStartDate = local(638738000000000000);
  t.pasterStartDateStr = "2025-02-01 08:30:00";
  t.pasterReward = {true, false, true, false, true};
  t.bigReward = true;
  t.recoveryStar = 39;
  t.gradePaster = true;
  t.gradeTask = true;
  t.mapIndex = 28;
  t.adsDay = 366;
  t.packTime1 = 63900001234;
  t.packId = 4;
  // These two flags go to false while the record's other flags go to true, since each member has
  // to leave its initial value.
  t.firstVideo = false;
  t.firstPurchase = false;
  t.winStreakTime = 63900005678;
  t.winCount = 7;
  t.welcomeDay = 12;
  t.showpacktime = 5;
  // A UTC date beside the local ones, so the kind has to survive along with the ticks.
  t.packDate = engine::DateTime(637135310450000000, engine::DateTimeKind::Utc);
  t.harvestSpeedDay = 44;
  t.isRate = true;
  t.clubId = "club-7";
  // A negative number, so the sign has to survive too.
  t.sendLifeTime = -9;
  t.speedNum = 3;
  t.videoDay = 200;
  t.videoNum = 2;
  t.passLv = 30;
  t.passExp = 27;
  t.buyGoldPass = true;
  t.passPlayCount = 1;
  t.passFreeClaimList = std::vector<int32_t>{1, 2, 3, 4, 5};
  // An empty list next to a filled one covers length zero.
  t.passGoldClaimList = std::vector<int32_t>{};
  t.passFirstOpen = true;
  t.passFirstOpenDay = 31;
  t.startMonth = 12;
  // The keys 1, 4, 22 and 31 have gaps, so they cannot be mistaken for positions in a list.
  t.treasureData = TreasureData{120, true, std::map<int32_t, int32_t>{{1, 5}, {4, 9}, {22, 1}, {31, 2}}};
  t.CostUnlimitTime = local(639090000000000000);
  t.CostContinueCount = 1200;
  // Losing the empty text would move "GARDEN" from third place to second.
  t.exchangeCodeList = std::vector<std::string>{"SPRING26", "", "GARDEN"};
  t.noAdsPackData = PackCountdown(local(639080000000000000), 86400);
  t.teamHelpsTime = 73;
  return t;
}

UserConfig changedUserConfig() {
  UserConfig c;
  c.firstLogin = true;
  // emplace() creates the record inside c, and the lines below fill it through this reference.
  MyTeam::UserInfo& me = c.userInfo.emplace();
  me.country = "GB";
  me.googleId = "android_Quillby_4_00112233445566778899aabbccddeeff";
  me.id = 4321;
  me.isGoldenPass = 1;
  me.isLeader = 1;
  me.teamId = 87;
  me.level = 640;
  me.joinTeamTime = "2026-03-02 09:15:00";
  me.kingSCupLevel = 2;
  me.lightingFlushLevel = 3;
  me.name = "Rosa Blüte";
  me.skyRaceLevel = 4;
  me.teamBattleLevel = 5;
  me.teamTreasureLevel = 6;
  me.helps = 91;
  c.tokenDate = engine::DateTime(638738000000000000, engine::DateTimeKind::Utc);
  c.helpList = std::vector<int32_t>{3, 9, 27};
  c.teamName = "Roses & Thorns";
  c.teamLogo = "teamlogo_board_golden";
  MyTeam::HelpInfo first;
  first.id = 501;
  first.livesId = 77;
  first.helpUserId = 12;
  first.createTime = "2026-03-02 09:30:00";
  first.userName = "Mia Grün";
  first.isUse = true;
  // Only the three ids are set here, so the list holds one filled entry and one with members left
  // at their defaults.
  MyTeam::HelpInfo second;
  second.id = 502;
  second.livesId = 77;
  second.helpUserId = 13;
  c.helpInfoList = std::vector<MyTeam::HelpInfo>{first, second};
  c.requestLivesTime = local(639090000000000000);
  c.orderList = std::vector<int32_t>{};
  return c;
}

}  // namespace testing_support
