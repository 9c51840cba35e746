#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/load/load_client.h"
#include "server/recorded_fight.h"

struct LoadFigures {
  int races = 0, finished = 0, verified = 0;
  int clients = 0;
  long long messages = 0, lost = 0;
  std::vector<double> relay;  // seconds from a status sent to its relay heard
};

// Many light racers against one server for a while, on one event loop.
// Races under way at the end run to their finish; none starts after it.
class LoadRun {
 public:
  LoadRun(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server, std::vector<RecordedFight> fights,
          int clients, double seconds);
  // Runs until every race is over, or the grace after the end has passed.
  LoadFigures run();

  // From the clients.
  void connected() { ++figures_.clients; }
  void counted() { ++figures_.messages; }
  void matched(LoadClient& c, const std::string& room);
  void relayed(LoadClient& to, double now);
  void result(LoadClient& c, bool verified);
  void finishedOne(LoadClient& c);
  void lost(const std::string& why);

 private:
  void tick();
  void raceOverFor(const std::string& room);
  bool allOver() const;

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::endpoint server_;
  std::vector<RecordedFight> fights_;
  std::vector<std::shared_ptr<LoadClient>> clients_;
  boost::asio::steady_timer ticker_;
  double start_ = 0, end_ = 0;
  int started_ = 0;
  // Each room's two racers (client indices) and whether their results were all verified.
  struct Race {
    std::vector<int> racers;
    int results = 0;
    bool verified = true;
  };
  std::map<std::string, Race> races_;
  std::map<int, std::string> roomOf_;
  LoadFigures figures_;
  int lostReports_ = 0;
};
