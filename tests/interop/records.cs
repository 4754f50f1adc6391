// The save records as the phone builds declare them, compiled into a library
// named Assembly-CSharp (version 0.0.0.0) like the game's own script assembly.
using System;
using System.Collections.Generic;

[Serializable]
public class GameData {
  public int curlevel = 1;
  public int coin = 0;
  public int stars = 0;
  public int life = 0;
  public int tool_back = 0;
  public int tool_wild = 0;
  public int tool_add5 = 0;
  public int tool_add3 = 1;
  public int tool_remove3 = 1;
  public int tool_bringWild = 1;
  public int level_chest = 10;
  public int spin_trick = 1;
  public int championLevel = 1;
  public bool freeUndo = false;
  public bool freeWild = false;
  public bool freeAdd5 = false;
  public bool removeAds = false;
  public int help = 0;
  public string name = "";
  public int icon = 0;
  public int flowerNum = 0;
  public int cardBgId = 0;
  public List<int> haveCardbgList = new List<int>();
  public int challengeLevel = 1;
  public bool buyGoldPass = false;
  public int todayHelps = 0;
}

[Serializable]
public class TreasureData {
  public int diamondNum;
  public bool isOver;
  public Dictionary<int, int> exchangeDict;
}

[Serializable]
public class PackCountdown {
  public DateTime dateTime;
  public int continueTime;
  public PackCountdown(DateTime start, int length) { dateTime = start; continueTime = length; }
}

[Serializable]
public class TimeInfo {
  public long harvestTime = 0;
  public int taskDay = 0;
  public int completeMissionNum = 0;
  public int packetLv = 0;
  public int changeCount = 0;
  public bool lockPaster = false;
  public DateTime pasterStartDate;
  public string pasterStartDateStr;
  public bool[] pasterReward = new bool[5];
  public bool bigReward = false;
  public int recoveryStar = 0;
  public bool gradePaster = false;
  public bool gradeTask = false;
  public int mapIndex = 0;
  public int adsDay = 0;
  public long packTime1 = -1;
  public int packId = 0;
  public bool firstVideo = true;
  public bool firstPurchase = true;
  public long winStreakTime = -1;
  public int winCount = -1;
  public int welcomeDay = 0;
  public int showpacktime = 0;
  public DateTime packDate;
  public int harvestSpeedDay = 0;
  public bool isRate = false;
  public string clubId = "";
  public long sendLifeTime = 0;
  public int speedNum = 0;
  public int videoDay = 0;
  public int videoNum = 0;
  public int passLv = 0;
  public int passExp = 0;
  public bool buyGoldPass = false;
  public int passPlayCount = 0;
  public List<int> passFreeClaimList;
  public List<int> passGoldClaimList;
  public bool passFirstOpen = false;
  public int passFirstOpenDay = 0;
  public int startMonth = 0;
  public TreasureData treasureData;
  public DateTime CostUnlimitTime;
  public int CostContinueCount = 0;
  public List<string> exchangeCodeList;
  public PackCountdown noAdsPackData;
  public int teamHelpsTime = 0;
}

namespace MyTeam {

[Serializable]
public class UserInfo {
  public string country = "";
  public string googleId = "";
  public int id;
  public int isGoldenPass;
  public int isLeader;
  public int teamId;
  public int level;
  public string joinTeamTime = "";
  public int kingSCupLevel;
  public int lightingFlushLevel;
  public string name = "";
  public int skyRaceLevel;
  public int teamBattleLevel;
  public int teamTreasureLevel;
  public int helps;
}

[Serializable]
public class HelpInfo {
  public int id;
  public int livesId;
  public int helpUserId;
  public string createTime = "";
  public string userName = "";
  public bool isUse;
}

}

[Serializable]
public class UserConfig {
  public bool firstLogin = false;
  public MyTeam.UserInfo userInfo;
  public string token = "";
  public DateTime tokenDate;
  public List<int> helpList;
  public string teamName = "";
  public string teamLogo = "";
  public List<MyTeam.HelpInfo> helpInfoList;
  public DateTime requestLivesTime = new DateTime(0, DateTimeKind.Local);
  public List<int> orderList;
}

[Serializable]
public class Task {
  public int id;
  public bool withoutLosing;
  public int gold;
  public int targetNum;
  public int completeNum;
  public float percent;
  public bool finish;
}

[Serializable]
public class Paster {
  public int kind;
  public int id;
  public int level;
  public int num;
}
