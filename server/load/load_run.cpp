/*
 * Drives a crowd of clients through race after race on one event loop and adds up what they
 * report. A repeating timer connects the clients bit by bit and lets each send what is due; the
 * clients call back as they are matched, hear a relay, finish or get a result. Those calls are
 * gathered by room, so that a pair queues again only when both are through. Once the time is up,
 * queued clients leave and running races get a grace period. The totals are complete only after
 * the loop has stopped, when whatever is still outstanding counts as lost.
 */
#include "server/load/load_run.h"

#include <iostream>

#include "server/race_server.h"

namespace {
// Frames fall due at wall-clock moments but are sent on a tick, so one may go out some 5 ms late;
// at 60 frames a second that is less than a third of a frame.
constexpr auto tickEvery = std::chrono::milliseconds(5);
constexpr double connectSpread = 5.0;  // seconds over which the clients connect
constexpr double grace = 180.0;        // seconds after the end for the last races to finish
constexpr int reportsShown = 5;
}  // namespace

LoadRun::LoadRun(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server, std::vector<RecordedFight> fights,
                 int clients, double seconds)
    : io_(io), server_(server), fights_(std::move(fights)), ticker_(io) {
  // Fights are dealt out by index: with two of them, even clients get the first and odd ones the
  // second. The clients keep references into fights_, so it must not change from here on.
  for (int i = 0; i < clients; ++i)
    clients_.push_back(std::make_shared<LoadClient>(io, *this, i, fights_[static_cast<std::size_t>(i) % fights_.size()]));
  start_ = RaceServer::now();
  end_ = start_ + seconds;
}

// The first tick arms the timer before the loop runs. Afterwards each status still waiting for its
// relay counts as one lost, and a matched pair that heard a single result adds 2 - 1 = 1.
LoadFigures LoadRun::run() {
  tick();
  io_.run();
  for (const auto& c : clients_) figures_.lost += static_cast<long long>(c->unrelayed().size());
  for (const auto& [room, race] : races_)
    if (race.racers.size() == 2) figures_.lost += 2 - std::min(race.results, 2);
  figures_.lost += lostReports_;
  return figures_;
}

void LoadRun::tick() {
  const double now = RaceServer::now();
  // Client k connects at spread * k / count seconds: of 100 clients over 5 seconds, number 20
  // starts after 1 second. A run shorter than 5 seconds spreads them over its own length.
  const double spread = std::min(connectSpread, end_ - start_);
  while (started_ < static_cast<int>(clients_.size()) &&
         now - start_ >= spread * started_ / static_cast<double>(clients_.size()))
    clients_[static_cast<std::size_t>(started_++)]->connect(server_);
  for (const auto& c : clients_) c->tick(now);
  if (now >= end_) {
    // No new race: whoever waits in the queue leaves.
    for (const auto& c : clients_)
      if (c->phase() == LoadClient::Phase::queued) c->leave();
    if (allOver() || now >= end_ + grace) {
      for (const auto& c : clients_) c->leave();
      // The loop runs on for 200 ms so that what the leaving clients have set going can still get
      // out before it stops.
      ticker_.expires_after(std::chrono::milliseconds(200));
      ticker_.async_wait([this](boost::system::error_code) { io_.stop(); });
      return;
    }
  }
  ticker_.expires_after(tickEvery);
  ticker_.async_wait([this](boost::system::error_code ec) {
    if (!ec) tick();
  });
}

bool LoadRun::allOver() const {
  if (started_ < static_cast<int>(clients_.size())) return false;
  for (const auto& c : clients_)
    if (c->phase() != LoadClient::Phase::closed) return false;
  return true;
}

void LoadRun::matched(LoadClient& c, const std::string& room) {
  Race& race = races_[room];
  race.racers.push_back(c.index());
  roomOf_[c.index()] = room;
}

// Statuses come back in the order they were sent, so the rival's oldest one
// waiting is the one relayed.
void LoadRun::relayed(LoadClient& to, double now) {
  const Race& race = races_[roomOf_[to.index()]];
  for (const int i : race.racers) {
    if (i == to.index()) continue;
    std::deque<double>& waiting = clients_[static_cast<std::size_t>(i)]->unrelayed();
    if (waiting.empty()) return lost("a status was relayed twice");
    figures_.relay.push_back(now - waiting.front());
    waiting.pop_front();
  }
}

// Called once for each racer's result: the first counts the race as run, the second as finished. A
// single unverified result leaves the whole race unverified.
void LoadRun::result(LoadClient& c, bool verified) {
  const std::string room = roomOf_[c.index()];
  Race& race = races_[room];
  ++race.results;
  race.verified = race.verified && verified;
  if (race.results == 1) ++figures_.races;
  if (race.results == 2) {
    ++figures_.finished;
    if (race.verified) ++figures_.verified;
  }
  raceOverFor(room);
}

void LoadRun::finishedOne(LoadClient& c) { raceOverFor(roomOf_[c.index()]); }

// Once both racers have sent their finish and heard their result, both race again.
void LoadRun::raceOverFor(const std::string& room) {
  const Race& race = races_[room];
  if (race.racers.size() != 2) return;
  for (const int i : race.racers) {
    const LoadClient& each = *clients_[static_cast<std::size_t>(i)];
    // The finish and the result of either racer may come last, so both events lead here and all
    // but the last one return at this check.
    if (!each.finishSent() || !each.resultIn() || each.phase() != LoadClient::Phase::racing) return;
  }
  const bool again = RaceServer::now() < end_;
  for (const int i : race.racers) {
    LoadClient& each = *clients_[static_cast<std::size_t>(i)];
    if (again) each.queue();
    else each.leave();
  }
}

void LoadRun::lost(const std::string& why) {
  // Only the first five reports are printed, but each one is counted and added to the lost total.
  if (++lostReports_ <= reportsShown) std::cerr << "race_load: " << why << std::endl;
}
