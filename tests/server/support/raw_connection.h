#pragma once
// A raw TCP connection to a test server, for what a well-behaved client never
// sends: bytes one at a time, pipelined requests, broken framing, floods. It
// may come from any loopback source address (127.0.0.2, ...), as another
// client would. Every wait is bounded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server_test {

struct RawAnswer {
  int status = 0;
  std::string body;
  bool close = false;  // "Connection: close"
};

class RawConnection {
 public:
  RawConnection(int port, const std::string& source = "127.0.0.1");
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  // False once the server has closed or reset the connection.
  bool send(std::string_view bytes);
  // The next `count` answers, in the order they came; fewer when the
  // connection ended or `millis` passed first. `head` answers have no body.
  std::vector<RawAnswer> answers(size_t count, int millis, bool head = false);
  // True when the server closes the connection within `millis` (anything it
  // sends first is read and dropped).
  bool closedWithin(int millis);

 private:
  int fd_ = -1;
  std::string pending_;  // read but not yet parsed
};

// `text` with "\n" turned into "\r\n", so requests read as written.
std::string crlf(std::string_view text);

}  // namespace server_test
