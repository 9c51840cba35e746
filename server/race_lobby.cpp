/*
 * Brings racers together in rooms of two and takes each room from the match through both starts,
 * the fight and the replay of each finish to a verdict. Every public call but verified stores the
 * time in now_, which the private steps read; a replay's outcome is handled at the last time
 * stored. Rooms, codes and the client-to-room map are changed together, and nothing here locks, so
 * calls must come one after another. Several steps can end by erasing the room, after which no
 * reference to it may be used.
 */
#include "server/race_lobby.h"

#include <algorithm>
#include <cstdio>

namespace {

using race::Result;
using How = race::RacerEnd::How;

// The last case is reached when a race is decided while one racer's end is not yet known.
std::string endText(const race::RacerEnd& e) {
  switch (e.how) {
    case How::cleared: return "cleared at frame " + std::to_string(e.frame);
    case How::fell: return "fell at frame " + std::to_string(e.frame);
    case How::gone: return "gone";
    case How::racing: break;
  }
  return "still fighting";
}

}  // namespace

RaceLobby::RaceLobby(LobbyOutbox& outbox, LobbyLimits limits, std::function<std::string()> roomCode,
                     std::function<std::uint64_t()> seed)
    : out_(outbox), limits_(limits), roomCode_(std::move(roomCode)), seed_(std::move(seed)) {}

void RaceLobby::received(ClientId from, const race::ClientMessage& message, double now) {
  now_ = now;
  using namespace race::client;
  // These four move a client between places and are taken at any time, even in the middle of a
  // race, which the client then leaves. What follows needs a room with both racers in it.
  if (const auto* m = std::get_if<Queue>(&message)) return queue(from, m->unlocked);
  if (const auto* m = std::get_if<Create>(&message)) return create(from, m->unlocked);
  if (const auto* m = std::get_if<Join>(&message)) return join(from, *m);
  if (std::holds_alternative<Leave>(message)) return leave(from);
  int i = 0;
  Room* room = roomOf(from, i);
  // A message that comes after its moment (a status after the finish, say) changes nothing.
  if (!room || room->count < 2) return;
  if (const auto* m = std::get_if<Ready>(&message)) return ready(*room, i, *m);
  // Past this point the race must be running and this racer unfinished, so a second finish, or
  // input sent after the first, is dropped.
  if (!room->going || room->racers[i].done()) return;
  if (const auto* m = std::get_if<Input>(&message)) return input(*room, i, *m);
  if (const auto* m = std::get_if<Status>(&message)) return status(*room, i, *m);
  if (const auto* m = std::get_if<Finish>(&message)) return finish(*room, i, *m);
}

void RaceLobby::disconnected(ClientId who, double now) {
  now_ = now;
  leave(who);
}

void RaceLobby::tick(double now) {
  now_ = now;
  // The ids are copied first because gone can erase the room it is given, which would break a loop
  // over the map itself.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, room] : rooms_) ids.push_back(id);
  for (const std::uint64_t id : ids) {
    auto it = rooms_.find(id);
    if (it == rooms_.end()) continue;
    Room& room = it->second;
    if (room.count == 2 && !room.going && now - room.matchedAt > limits_.readyPatience) {
      // The racer who is not ready is the one blamed; if neither is, that is racer 0. Either way
      // the race is off for both.
      gone(room, room.racers[0].ready ? 1 : 0);
      continue;
    }
    if (!room.going) continue;
    // Giving up racer 0 may close the room, so its presence is checked again before racer 1 is
    // read. With a silence of 5 seconds, a racer last heard at 10.0 is gone at the first tick
    // after 15.0. One who has finished owes no more messages and is passed over.
    for (int i = 0; i < 2 && rooms_.count(id); ++i) {
      const Racer& r = room.racers[i];
      if (!r.done() && now - r.heard > limits_.silence) gone(room, i);
    }
  }
}

// At most one client waits here, since the next to come is paired with it at once. A client that
// queues again while waiting keeps the place, with its new unlocked level.
void RaceLobby::queue(ClientId c, int unlocked) {
  if (waiting_ && waiting_->client != c) {
    const Waiting first = *waiting_;
    waiting_.reset();
    return pair(first.client, first.unlocked, c, unlocked, now_);
  }
  leave(c);
  waiting_ = Waiting{c, unlocked};
  out_.send(c, race::server::Queued{});
}

// Both leave where they were here; the one place a pairing does so.
void RaceLobby::pair(ClientId first, int firstUnlocked, ClientId second, int secondUnlocked, double now) {
  now_ = now;
  leave(first);
  leave(second);
  // Both have left their old rooms by now, so a room that closed makes space for this one. On
  // failure openRoom has already refused the first racer, which leaves only the second to refuse.
  Room* room = openRoom(first, firstUnlocked);
  if (!room) return out_.refuse(second, "the server has no room for another race; try again later");
  room->racers[1].client = second;
  room->racers[1].unlocked = secondUnlocked;
  room->count = 2;
  roomOfClient_[second] = room->id;
  match(*room);
}

void RaceLobby::create(ClientId c, int unlocked) {
  leave(c);
  if (Room* room = openRoom(c, unlocked)) out_.send(c, race::server::Room{room->code});
}

void RaceLobby::join(ClientId c, const race::client::Join& m) {
  // Leaving comes before the lookup, so a client that joins the code of its own waiting room
  // closes that room and is then refused.
  leave(c);
  const auto code = codes_.find(m.room);
  Room* room = code == codes_.end() ? nullptr : &rooms_.at(code->second);
  if (!room || room->count != 1) return out_.refuse(c, "no room " + m.room + " is waiting for a racer");
  room->racers[1].client = c;
  room->racers[1].unlocked = m.unlocked;
  room->count = 2;
  roomOfClient_[c] = room->id;
  match(*room);
}

RaceLobby::Room* RaceLobby::openRoom(ClientId first, int unlocked) {
  if (rooms_.size() >= limits_.rooms) {
    out_.refuse(first, "the server has no room for another race; try again later");
    return nullptr;
  }
  std::string code = roomCode_();
  // Codes are drawn from 31^6; a clash with a live room is rare, and draws again.
  for (int tries = 0; codes_.count(code) && tries < 16; ++tries) code = roomCode_();
  // After the first draw and 16 more that all clash, the client is turned away, as storing the
  // code would take it from the room that holds it.
  if (codes_.count(code)) {
    out_.refuse(first, "no free room code; try again");
    return nullptr;
  }
  const std::uint64_t id = nextRoom_++;
  // References into a std::map stay valid while other rooms are added and erased, so the address
  // can be handed to the caller.
  Room& room = rooms_[id];
  room.id = id;
  room.code = code;
  room.racers[0].client = first;
  room.racers[0].unlocked = unlocked;
  room.count = 1;
  codes_[code] = id;
  roomOfClient_[first] = id;
  return &room;
}

void RaceLobby::match(Room& room) {
  // The lower of the two unlocked levels is used, so neither meets a level it has not reached: 3
  // and 7 race on level 3.
  room.terms.level = std::min(room.racers[0].unlocked, room.racers[1].unlocked);
  room.terms.seed = seed_();
  room.matchedAt = now_;
  // The code is only for finding the room; once both are in, nobody else may join.
  freeCode(room);
  for (const Racer& r : room.racers)
    out_.send(r.client, race::server::Matched{room.code, room.terms.level, room.terms.seed, room.terms.dt});
}

// The first start is only kept, for the replay later; the second one sets the race going. A
// repeated start changes nothing, so a racer cannot swap it after the fact.
void RaceLobby::ready(Room& room, int i, const race::client::Ready& m) {
  Racer& r = room.racers[i];
  if (r.ready || room.going) return;
  r.ready = true;
  r.start = m.start;
  if (!room.racers[1 - i].ready) return;
  room.going = true;
  room.goAt = now_;
  for (Racer& each : room.racers) {
    // Silence is counted from go. Left at its initial 0, this would make the next tick take both
    // racers for gone.
    each.heard = now_;
    out_.send(each.client, race::server::Go{});
  }
}

void RaceLobby::input(Room& room, int i, const race::client::Input& m) {
  Racer& r = room.racers[i];
  // Events must stay in frame order for the replay. Several in one frame are fine: after frame 9,
  // another 9 is kept and a 7 is refused.
  if (!r.events.empty() && m.frame < r.events.back().frame)
    return out_.refuse(r.client, "input event of frame " + std::to_string(m.frame) + " after one of frame " +
                                     std::to_string(r.events.back().frame));
  if (r.events.size() >= limits_.eventsPerRacer)
    return out_.refuse(r.client, "more than " + std::to_string(limits_.eventsPerRacer) + " input events in one race");
  r.events.push_back({m.frame, m.event});
  r.heard = now_;
}

void RaceLobby::status(Room& room, int i, const race::client::Status& m) {
  room.racers[i].heard = now_;
  const Racer& rival = room.racers[1 - i];
  // A rival that has finished still gets these figures and can follow the rest of the fight; one
  // that has left or been given up does not.
  if (rival.client && rival.end.how != How::gone) out_.send(rival.client, race::server::Rival{m.figures, true});
}

void RaceLobby::finish(Room& room, int i, const race::client::Finish& m) {
  Racer& r = room.racers[i];
  // From here done() holds for this racer, so tick no longer watches it for silence and its later
  // race messages are dropped.
  r.claimed = true;
  r.heard = now_;
  // With the verdict already given a replay could change nothing, and this finish may be the last
  // thing the room was waiting for.
  if (room.decided) return closeIfOver(room);
  // The job takes over the start and the events, so the replay does not depend on the room, which
  // may close before it ends.
  VerifyJob job{room.id, i, room.terms, std::move(r.start), std::move(r.events), m};
  r.events.clear();
  // A fight cannot have run longer than the time since go, give or take the slack. With go 10
  // seconds ago, a slack of 2 and 60 frames a second, a claim of 600 frames is replayed and one of
  // 780, which is 13 seconds, fails at once.
  const double raced = now_ - room.goAt + limits_.clockSlack;
  if (static_cast<double>(m.frame) * room.terms.dt > raced)
    return verified(job, {false, 0, "the finish claims " + std::to_string(m.frame) + " frames, more than the race has run"});
  out_.verify(std::move(job));
}

void RaceLobby::verified(const VerifyJob& job, const VerifyOutcome& outcome) {
  // The race may have been decided and closed while the replay ran. Room numbers only count up, so
  // a late outcome cannot land in another race.
  const auto it = rooms_.find(job.race);
  if (it == rooms_.end()) return;
  Room& room = it->second;
  Racer& r = room.racers[job.racer];
  if (outcome.reproduced) {
    const How how = job.claim.outcome == race::Outcome::cleared ? How::cleared : How::fell;
    r.end = {how, job.claim.frame, outcome.enemiesBeaten, job.claim.hits};
  } else {
    // A claim that fails counts as having left. The racer is told the reason here, before decide,
    // because only the first result sent to a racer goes out.
    r.end.how = How::gone;
    tell(room, job.racer, Result::none, false, "the replay did not reproduce this result: " + outcome.reason);
    const Racer& rival = room.racers[1 - job.racer];
    if (rival.client && !rival.done()) out_.send(rival.client, race::server::RivalLeft{});
  }
  decide(room);
}

void RaceLobby::leave(ClientId c) {
  if (waiting_ && waiting_->client == c) waiting_.reset();
  int i = 0;
  Room* room = roomOf(c, i);
  if (!room) return;
  roomOfClient_.erase(c);
  Racer& r = room->racers[i];
  // Zero marks an absent client. It is set before the steps below, so nothing they send goes to
  // the one who left.
  r.client = 0;
  // Nobody else is in the room yet, so it closes without a result and its code is freed.
  if (room->count < 2) {
    freeCode(*room);
    rooms_.erase(room->id);
    return;
  }
  // A finished racer's claim still counts while the replay runs.
  if (!r.done()) gone(*room, i);
  else closeIfOver(*room);
}

// Ends one racer's part, whether it left or fell silent. Before go this closes the room with no
// winner; after go the rival's fight goes on unless the verdict is already clear.
void RaceLobby::gone(Room& room, int i) {
  room.racers[i].end.how = How::gone;
  Racer& rival = room.racers[1 - i];
  if (!room.going) {
    // Before go the race is off for both.
    room.decided = true;
    room.racers[i].told = true;
    if (rival.client && !rival.told) out_.send(rival.client, race::server::RivalLeft{});
    tell(room, 1 - i, Result::none, false, "the rival left before the start");
    rival.end.how = How::gone;
    return closeIfOver(room);
  }
  if (rival.client && !rival.done()) out_.send(rival.client, race::server::RivalLeft{});
  decide(room);
}

void RaceLobby::decide(Room& room) {
  if (!room.decided) {
    // There is no verdict while the ends known so far leave it open, and decide is called again
    // with the next one. The first verdict stands; later calls only check whether the room can
    // close.
    const std::optional<race::Verdict> v = race::decide(room.racers[0].end, room.racers[1].end);
    if (v) {
      room.decided = true;
      const Result results[2] = {v->a, v->b};
      for (int i = 0; i < 2; ++i)
        tell(room, i, results[i], results[i] != Result::none,
             results[i] == Result::won ? "the replay of this fight reproduced its result" : "");
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f s", now_ - room.goAt);
      out_.raceOver("race " + std::to_string(room.id) + ", level " + std::to_string(room.terms.level) + ": racer 1 " +
                    std::string(race::resultName(v->a)) + " (" + endText(room.racers[0].end) + "), racer 2 " +
                    std::string(race::resultName(v->b)) + " (" + endText(room.racers[1].end) + "); " + seconds);
    }
  }
  closeIfOver(room);
}

void RaceLobby::tell(Room& room, int i, Result result, bool verified, const std::string& reason) {
  Racer& r = room.racers[i];
  if (r.told) return;
  r.told = true;
  if (r.client) out_.send(r.client, race::server::RaceResult{result, verified, reason});
}

// Needs a verdict and both racers done, where a finish counts even if its replay is still running.
// The room is destroyed here, so callers must not touch it afterwards.
void RaceLobby::closeIfOver(Room& room) {
  if (!room.decided || !room.racers[0].done() || !room.racers[1].done()) return;
  for (const Racer& r : room.racers)
    if (r.client) roomOfClient_.erase(r.client);
  freeCode(room);
  rooms_.erase(room.id);
}

void RaceLobby::freeCode(const Room& room) {
  if (codes_.erase(room.code)) out_.codeFreed(room.code);
}

RaceLobby::Room* RaceLobby::roomOf(ClientId c, int& index) {
  const auto it = roomOfClient_.find(c);
  if (it == roomOfClient_.end()) return nullptr;
  Room& room = rooms_.at(it->second);
  // The map lists only clients that are in the room, so one that is not racer 0 must be racer 1.
  // The index is left alone when there is no room.
  index = room.racers[0].client == c ? 0 : 1;
  return &room;
}
