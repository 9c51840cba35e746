/*
 * Plays a recorded fight against the server as one racer and reports what happens to the LoadRun.
 * After the handshake a read loop runs and the client queues; Matched is answered with Ready, and
 * Go starts the clock by which tick sends the recording. The phase decides what is allowed: tick
 * works only while racing, and nothing is sent once closed. The state has no lock, so tick and the
 * handlers must not run at the same time.
 */
#include "server/load/load_client.h"

#include <iostream>

#include "race/race_protocol.h"
#include "server/load/load_run.h"
#include "server/race_server.h"

namespace beast = boost::beast;
namespace websocket = beast::websocket;

LoadClient::LoadClient(boost::asio::io_context& io, LoadRun& run, int index, const RecordedFight& fight)
    : ws_(io), run_(run), index_(index), fight_(fight) {}

void LoadClient::connect(const boost::asio::ip::tcp::endpoint& server) {
  // This limit covers only the TCP connection; once that stands, the WebSocket stream's own
  // timeouts take over.
  beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
  beast::get_lowest_layer(ws_).async_connect(server, [self = shared_from_this()](beast::error_code ec) {
    if (ec) return self->fail("cannot connect: " + ec.message());
    beast::get_lowest_layer(self->ws_).expires_never();
    self->ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    self->ws_.async_handshake("127.0.0.1", "/", [self](beast::error_code ec2) {
      if (ec2) return self->fail("no WebSocket handshake: " + ec2.message());
      self->run_.connected();
      self->read();
      self->queue();
    });
  });
}

// Rewinds the recording and clears the last race's flags, so one connection can race again. It
// needs a finished handshake, since it sends at once.
void LoadClient::queue() {
  phase_ = Phase::queued;
  room_.clear();
  nextEvent_ = nextStatus_ = 0;
  finishSent_ = resultIn_ = false;
  send(race::writeMessage(race::ClientMessage{race::client::Queue{1}}));
}

void LoadClient::leave() {
  if (phase_ == Phase::closed) return;
  // Set before closing, so that the read loop, which ends with an error, does not report this
  // client as lost.
  phase_ = Phase::closed;
  ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
}

// now must come from the same clock as RaceServer::now(), in seconds. Both lists must be in frame
// order, as each loop stops at the first entry not yet due.
void LoadClient::tick(double now) {
  if (phase_ != Phase::racing || finishSent_) return;
  // Whole frames since Go at 60 a second: 0.51 s gives 30.6, so entries up to frame 30 are sent. A
  // late tick catches up by sending all that has come due.
  const auto due = static_cast<long long>((now - goAt_) / (1.0 / 60));
  while (nextEvent_ < fight_.events.size() && fight_.events[nextEvent_].frame <= due) {
    const Recording::Event& e = fight_.events[nextEvent_++];
    send(race::writeMessage(race::ClientMessage{race::client::Input{e.frame, e.what}}));
  }
  while (nextStatus_ < fight_.statuses.size() && fight_.statuses[nextStatus_].frame <= due) {
    send(race::writeMessage(race::ClientMessage{fight_.statuses[nextStatus_++]}));
    unrelayed_.push_back(now);
  }
  // Checked last, so inputs and statuses due by now go out ahead of the finish.
  if (due >= fight_.finish.frame) {
    finishSent_ = true;
    send(race::writeMessage(race::ClientMessage{fight_.finish}));
    run_.finishedOne(*this);
  }
}

void LoadClient::read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) {
      if (self->phase_ != Phase::closed) self->fail("connection closed: " + ec.message());
      return;
    }
    const std::string text = beast::buffers_to_string(self->buffer_.data());
    // Without this the next message would be appended to the text already handled.
    self->buffer_.consume(self->buffer_.size());
    self->onMessage(text);
    self->read();
  });
}

// Messages are counted in both directions, here and in send. Kinds with no branch below are
// ignored.
void LoadClient::onMessage(const std::string& text) {
  run_.counted();
  race::ServerMessage m;
  try {
    m = race::parseServerMessage(text);
  } catch (const race::ProtocolError& e) {
    return fail(std::string("the server sent a bad message: ") + e.what());
  }
  using namespace race::server;
  if (const auto* matched = std::get_if<Matched>(&m)) {
    phase_ = Phase::matched;
    room_ = matched->room;
    run_.matched(*this, room_);
    send(race::writeMessage(race::ClientMessage{race::client::Ready{fight_.start}}));
  } else if (std::holds_alternative<Go>(m)) {
    phase_ = Phase::racing;
    goAt_ = RaceServer::now();
  } else if (std::holds_alternative<Rival>(m)) {
    run_.relayed(*this, RaceServer::now());
  } else if (const auto* result = std::get_if<RaceResult>(&m)) {
    resultIn_ = true;
    run_.result(*this, result->verified);
  } else if (const auto* error = std::get_if<Error>(&m)) {
    fail("the server refused: " + error->message);
  } else if (std::holds_alternative<RivalLeft>(m)) {
    // Counted as a loss, but unlike an error this leaves the connection open.
    run_.lost("a rival was taken as gone");
  }
}

void LoadClient::send(std::string text) {
  if (phase_ == Phase::closed) return;
  run_.counted();
  writes_.push_back(std::move(text));
  // A WebSocket stream allows one write at a time. A size of 1 means none is running; otherwise
  // the handler in write goes on to the next text. The front stays queued until it is written,
  // because the buffer points into it.
  if (writes_.size() == 1) write();
}

void LoadClient::write() {
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(writes_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) return self->fail("cannot send: " + ec.message());
    self->writes_.pop_front();
    if (!self->writes_.empty()) self->write();
  });
}

// Only the first failure is reported: closing the socket makes pending operations fail too, and
// they find the phase already closed.
void LoadClient::fail(const std::string& why) {
  if (phase_ == Phase::closed) return;
  phase_ = Phase::closed;
  writes_.clear();
  run_.lost("client " + std::to_string(index_) + ": " + why);
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().close(ignored);
}
