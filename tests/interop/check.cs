// The standard .NET serializer's side of the save-file interop test.
//   check.exe roundtrip IN OUT   reads IN (any save record) and writes it again to OUT
//   check.exe write DIR          writes the reference files the C++ reader must read
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class Check {
  static object Read(string path) {
    using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
  }

  static void Write(string path, object record) {
    using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, record);
  }

  static DateTime Local(long ticks) { return new DateTime(ticks, DateTimeKind.Local); }

  // Must equal changedGameData() of tests/support/sample_records.cpp.
  static GameData ChangedGameData() {
    var g = new GameData();
    g.curlevel = 1950; g.coin = 123456; g.stars = 19; g.life = 3; g.tool_back = 4; g.tool_wild = 5;
    g.tool_add5 = 6; g.tool_add3 = 7; g.tool_remove3 = 8; g.tool_bringWild = 9; g.level_chest = 11;
    g.spin_trick = 12; g.championLevel = 13; g.freeUndo = true; g.freeWild = true; g.freeAdd5 = true;
    g.removeAds = true; g.help = 14; g.name = "Rosa Blüte"; g.icon = 15; g.flowerNum = 16; g.cardBgId = 3;
    g.haveCardbgList.Add(0); g.haveCardbgList.Add(3); g.haveCardbgList.Add(5); g.haveCardbgList.Add(1);
    g.haveCardbgList.Add(2);
    g.challengeLevel = 70; g.buyGoldPass = true; g.todayHelps = 2;
    return g;
  }

  // Must equal changedTimeInfo() of tests/support/sample_records.cpp.
  static TimeInfo ChangedTimeInfo() {
    var t = new TimeInfo();
    t.harvestTime = 63900000000; t.taskDay = 73; t.completeMissionNum = 9; t.packetLv = 2; t.changeCount = 1;
    t.lockPaster = true; t.pasterStartDate = Local(638738000000000000); t.pasterStartDateStr = "2025-02-01 08:30:00";
    t.pasterReward[0] = true; t.pasterReward[2] = true; t.pasterReward[4] = true; t.bigReward = true;
    t.recoveryStar = 39; t.gradePaster = true; t.gradeTask = true; t.mapIndex = 28; t.adsDay = 366;
    t.packTime1 = 63900001234; t.packId = 4; t.firstVideo = false; t.firstPurchase = false;
    t.winStreakTime = 63900005678; t.winCount = 7; t.welcomeDay = 12; t.showpacktime = 5;
    t.packDate = new DateTime(637135310450000000, DateTimeKind.Utc); t.harvestSpeedDay = 44; t.isRate = true;
    t.clubId = "club-7"; t.sendLifeTime = -9; t.speedNum = 3; t.videoDay = 200; t.videoNum = 2; t.passLv = 30;
    t.passExp = 27; t.buyGoldPass = true; t.passPlayCount = 1;
    t.passFreeClaimList = new List<int>();
    for (int i = 1; i <= 5; i++) t.passFreeClaimList.Add(i);
    t.passGoldClaimList = new List<int>();
    t.passFirstOpen = true; t.passFirstOpenDay = 31; t.startMonth = 12;
    t.treasureData = new TreasureData();
    t.treasureData.diamondNum = 120;
    t.treasureData.isOver = true;
    t.treasureData.exchangeDict = new Dictionary<int, int>();
    t.treasureData.exchangeDict.Add(1, 5);
    t.treasureData.exchangeDict.Add(4, 9);
    t.treasureData.exchangeDict.Add(22, 1);
    t.treasureData.exchangeDict.Add(31, 2);
    t.CostUnlimitTime = Local(639090000000000000); t.CostContinueCount = 1200;
    t.exchangeCodeList = new List<string>();
    t.exchangeCodeList.Add("SPRING26");
    t.exchangeCodeList.Add("");
    t.exchangeCodeList.Add("GARDEN");
    t.noAdsPackData = new PackCountdown(Local(639080000000000000), 86400);
    t.teamHelpsTime = 73;
    return t;
  }

  // Must equal changedUserConfig() of tests/support/sample_records.cpp.
  static UserConfig ChangedUserConfig() {
    var c = new UserConfig();
    c.firstLogin = true;
    var me = new MyTeam.UserInfo();
    me.country = "GB"; me.googleId = "android_Quillby_4_00112233445566778899aabbccddeeff"; me.id = 4321;
    me.isGoldenPass = 1; me.isLeader = 1; me.teamId = 87; me.level = 640; me.joinTeamTime = "2026-03-02 09:15:00";
    me.kingSCupLevel = 2; me.lightingFlushLevel = 3; me.name = "Rosa Blüte"; me.skyRaceLevel = 4;
    me.teamBattleLevel = 5; me.teamTreasureLevel = 6; me.helps = 91;
    c.userInfo = me;
    c.tokenDate = new DateTime(638738000000000000, DateTimeKind.Utc);
    c.helpList = new List<int>();
    c.helpList.Add(3); c.helpList.Add(9); c.helpList.Add(27);
    c.teamName = "Roses & Thorns";
    c.teamLogo = "teamlogo_board_golden";
    var first = new MyTeam.HelpInfo();
    first.id = 501; first.livesId = 77; first.helpUserId = 12; first.createTime = "2026-03-02 09:30:00";
    first.userName = "Mia Grün"; first.isUse = true;
    var second = new MyTeam.HelpInfo();
    second.id = 502; second.livesId = 77; second.helpUserId = 13;
    c.helpInfoList = new List<MyTeam.HelpInfo>();
    c.helpInfoList.Add(first); c.helpInfoList.Add(second);
    c.requestLivesTime = Local(639090000000000000);
    c.orderList = new List<int>();
    return c;
  }

  static Task NewTask(int id, int target, int done, bool claimed) {
    var t = new Task();
    t.id = id; t.targetNum = target; t.completeNum = done; t.percent = (float)done / target; t.finish = claimed;
    return t;
  }

  // Must equal dayOfMissions() of tests/interop/interop_test.cpp: three drawn.
  static List<Task> DrawnMissions() {
    var list = new List<Task>();
    list.Add(NewTask(1, 25, 0, false));
    list.Add(NewTask(7, 9, 7, false));
    list.Add(NewTask(10, 10, 14, true));
    return list;
  }

  // The same list after a set was completed: cleared and three drawn again.
  static List<Task> MissionsAfterASet() {
    var list = DrawnMissions();
    list.Clear();
    list.Add(NewTask(13, 1, 0, false));
    list.Add(NewTask(7, 9, 7, true));
    list.Add(NewTask(10, 10, 14, false));
    return list;
  }

  static readonly int[,] Levels = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5},
    {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5}, {1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}};

  // Must equal seededAlbum() of tests/interop/interop_test.cpp when seeded, else a fresh album.
  static Paster[,] Album(bool seeded) {
    var album = new Paster[5, 12];
    for (int page = 0; page < 5; page++) {
      for (int id = 0; id < 12; id++) {
        var p = new Paster();
        p.kind = page + 1; p.id = id; p.level = Levels[page, id];
        if (seeded) p.num = (page * 12 + id) % 4;
        album[page, id] = p;
      }
    }
    return album;
  }

  public static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "roundtrip") {
        object record = Read(args[1]);
        Write(args[2], record);
        Console.WriteLine(record.GetType().FullName);
        return 0;
      }
      if (args.Length == 2 && args[0] == "write") {
        Write(Path.Combine(args[1], "game_initial.bin"), new GameData());
        Write(Path.Combine(args[1], "game_changed.bin"), ChangedGameData());
        Write(Path.Combine(args[1], "time_initial.bin"), new TimeInfo());
        Write(Path.Combine(args[1], "time_changed.bin"), ChangedTimeInfo());
        Write(Path.Combine(args[1], "user_initial.bin"), new UserConfig());
        Write(Path.Combine(args[1], "user_changed.bin"), ChangedUserConfig());
        Write(Path.Combine(args[1], "tasks_drawn.bin"), DrawnMissions());
        Write(Path.Combine(args[1], "tasks_after_set.bin"), MissionsAfterASet());
        Write(Path.Combine(args[1], "album_fresh.bin"), Album(false));
        Write(Path.Combine(args[1], "album_seeded.bin"), Album(true));
        return 0;
      }
      Console.Error.WriteLine("usage: check.exe roundtrip IN OUT | write DIR");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.ToString());
      return 1;
    }
  }
}
