#pragma once
// Every operation of the service: the team's and the cloud save's. Each answers a Reply or throws a
// Refusal; the route table (routes.cpp) says which transaction each runs in.
#include "server/call.h"
#include "server/reply.h"

namespace handlers {

// Players.
Reply login(Call& call);
Reply infoMe(Call& call);
Reply userById(Call& call);
Reply userList(Call& call);
Reply usersByIds(Call& call);
Reply updateUser(Call& call);
Reply updateLevel(Call& call);
Reply updateHelps(Call& call);

// Teams.
Reply teamList(Call& call);
Reply randomTeams(Call& call);
Reply teamInfo(Call& call);
Reply createTeam(Call& call);
Reply updateTeam(Call& call);
Reply teamMembers(Call& call);
Reply joinTeam(Call& call);
Reply leaveTeam(Call& call);
Reply kickOut(Call& call);

// The team feed.
Reply chatList(Call& call);
Reply saveChat(Call& call);
Reply orderList(Call& call);
Reply saveOrder(Call& call);
Reply activityList(Call& call);

// Lives requests and helps.
Reply livesList(Call& call);
Reply saveLives(Call& call);
Reply livesHelps(Call& call);
Reply helpLives(Call& call);
Reply deleteLives(Call& call);
Reply robot(Call& call);

// The cloud save's accounts and JSON tree.
Reply cloudRegister(Call& call);
Reply cloudLogin(Call& call);
Reply cloudLogout(Call& call);
Reply cloudRead(Call& call);
Reply cloudWrite(Call& call);

// Redeem codes.
Reply redeem(Call& call);

}  // namespace handlers
