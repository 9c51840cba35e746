#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "server/recorded_fight.h"

class LoadRun;

// One light racer of a load run: it queues, sends a recorded fight's start,
// then its input events, statuses and finish at the wall-clock moment each
// frame falls due, and hears the rival and the result. No simulation runs.
class LoadClient : public std::enable_shared_from_this<LoadClient> {
 public:
  enum class Phase { connecting, queued, matched, racing, closed };

  LoadClient(boost::asio::io_context& io, LoadRun& run, int index, const RecordedFight& fight);
  void connect(const boost::asio::ip::tcp::endpoint& server);
  void queue();
  void leave();
  // Sends what has fallen due by `now` (seconds of a steady clock).
  void tick(double now);

  Phase phase() const { return phase_; }
  int index() const { return index_; }
  bool finishSent() const { return finishSent_; }
  bool resultIn() const { return resultIn_; }
  // Statuses sent whose relay to the rival has not come back yet.
  std::deque<double>& unrelayed() { return unrelayed_; }

 private:
  void read();
  void onMessage(const std::string& text);
  void send(std::string text);
  void write();
  void fail(const std::string& why);

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  LoadRun& run_;
  int index_;
  const RecordedFight& fight_;
  Phase phase_ = Phase::connecting;
  std::string room_;
  double goAt_ = 0;
  std::size_t nextEvent_ = 0, nextStatus_ = 0;
  bool finishSent_ = false, resultIn_ = false;
  std::deque<double> unrelayed_;
};
