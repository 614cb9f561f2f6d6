// The sample game's server: its update server over HTTP, which also plays the development server, and its game server
// over the framed, enciphered link, both on free ports of 127.0.0.1. Once both listen it prints the launch arguments
// that lead the sample to them, on one line, and serves until it is told to stop, or until the program that started it
// ends.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "ChatRoom.h"
#include "server/DevelopmentServer.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

namespace {

using Json = nlohmann::json;

constexpr size_t LongestName = 16;

/// A hero's name: one to sixteen characters, none of them a control character.
bool IsFitName(const std::string& name) {
  size_t characters = 0;
  for (const char byte : name) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) return false;
    characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }
  return characters >= 1 && characters <= LongestName;
}

/// Answers each request of the sample, a JSON object with "op", by another; a line of chat is answered by its relay.
void Answer(ChatRoom& chat, Loopback::GameSession& session, const std::string& payload) {
  const Json request = Json::parse(payload, nullptr, false);
  const Json* field = request.is_object() && request.contains("op") ? &request.at("op") : nullptr;
  const std::string op = field && field->is_string() ? field->get<std::string>() : "";
  Json reply;
  if (op == "login") {
    const Json name = request.value("name", Json());
    if (session.Key().empty()) {
      reply = {{"op", "refused"}, {"reason", "The link is not enciphered."}};
    } else if (!name.is_string() || !IsFitName(name.get<std::string>())) {
      reply = {{"op", "refused"}, {"reason", "A name has one to sixteen characters."}};
    } else {
      chat.Name(session, name.get<std::string>());
      reply = {
          {"op", "welcome"}, {"name", name}, {"hour", 16.5}, {"message", "欢迎来到云台, " + name.get<std::string>()}};
    }
  } else if (op == "join") {
    const std::string refusal = chat.Join(session);
    if (refusal.empty()) return;
    reply = {{"op", "refused"}, {"reason", refusal}};
  } else if (op == "say") {
    const Json text = request.value("text", Json());
    if (text.is_string()) chat.Say(session, text.get<std::string>());
    return;
  } else if (op == "drop") {
    // Ends the link as a failing server would, without a word, so that a client can be seen to reconnect.
    session.Link().Close();
    return;
  } else if (op == "ping") {
    const Json time = request.value("time", Json());
    reply = {{"op", "pong"}, {"time", time.is_number() ? time.get<double>() : 0.0}};
  } else {
    reply = {{"op", "unknown"}, {"request", op}};
  }
  session.Send(reply.dump());
}

}  // namespace

int main(int count, char** words) {
  if (count != 2 || !std::filesystem::is_directory(words[1])) {
    std::fprintf(stderr, "usage: halcyra-sample-server UPDATE_FOLDER (the update/ folder of the packed sample)\n");
    return 2;
  }
  // The servers' threads inherit the mask, so that only the wait below takes these signals.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::signal(SIGPIPE, SIG_IGN);

  Loopback::HttpServer updates(words[1]);
  // A developer run's login window asks the same server for its scripts.
  Loopback::ServeDevelopment(updates, words[1]);
  ChatRoom chat;
  const Loopback::GameServer game(
      [&chat](Loopback::GameSession& session, const std::string& payload) { Answer(chat, session, payload); }, 0,
      [&chat](Loopback::GameSession& session) { chat.Leave(session); });
  std::printf("update=%s server=127.0.0.1:%d developerQueryUrl=%s\n", updates.Url("/").c_str(), game.Port(),
              updates.Url("/query.php").c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&endings, &signal);
  return 0;
}
