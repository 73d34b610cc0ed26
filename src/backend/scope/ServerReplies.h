// Replies of the player service that this app asks for nowhere; kept so that their shapes are
// known.
#pragma once

#include "backend/requests/Response.h"

namespace Server::Response {

struct ChangeAccountResponse {
  bool Updated = false;

  ENGINE_RECORD(ChangeAccountResponse, Fields(Updated));
};

struct LogoutResponse {
  bool Logout = false;

  ENGINE_RECORD(LogoutResponse, Fields(Logout));
};

struct UserCheckVersionResponse {
  bool NeedUpdate = false;

  ENGINE_RECORD(UserCheckVersionResponse, Fields(NeedUpdate));
};

template <class T>
using CustomDataResponse = VezodOdod::PlayerService::CustomDataResponse<T>;

}  // namespace Server::Response
