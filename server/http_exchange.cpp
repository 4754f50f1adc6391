/*
 * Turns an answer into the bytes sent to the client, and a raw request target into a decoded path
 * and query. A refusal is wrapped in the same JSON envelope as a Reply, so it travels as an
 * ordinary HttpAnswer until answerText() lays it out. The functions keep no state between calls.
 */
#include "server/http_exchange.h"

#include <boost/beast/http/status.hpp>

#include "server/reply.h"

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A malformed escape stays as it was written.
std::string percentDecoded(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Both digits must lie inside the text: "%41" becomes 4 * 16 + 1 = 65, "A", while a trailing
    // "%4" is copied unchanged.
    if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += plusIsSpace && c == '+' ? ' ' : c;
    }
  }
  return out;
}

}  // namespace

HttpAnswer httpRefusal(int status, std::string msg, bool close) {
  return HttpAnswer{status, envelopeText(Reply{status, std::move(msg), nullptr}), close};
}

std::string answerText(const HttpAnswer& answer, bool head, bool close) {
  auto reason = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(static_cast<unsigned>(answer.status)));
  std::string text;
  text.reserve(160 + (head ? 0 : answer.body.size()));
  text += "HTTP/1.1 " + std::to_string(answer.status) + " ";
  text.append(reason.data(), reason.size());
  text += "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: ";
  // The body's size even for HEAD, which announces the length GET would send.
  text += std::to_string(answer.body.size());
  text += close ? "\r\nConnection: close\r\n\r\n" : "\r\nConnection: keep-alive\r\n\r\n";
  if (!head) text += answer.body;
  return text;
}

Target decodeTarget(std::string_view target) {
  Target decoded;
  // Splitting comes before decoding, so an escaped separator stays data: "a=1%262" gives "a" the
  // value "1&2".
  size_t question = target.find('?');
  decoded.path = percentDecoded(target.substr(0, question), false);
  if (question == std::string_view::npos) return decoded;
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    size_t equals = pair.find('=');
    std::string name = percentDecoded(pair.substr(0, equals), true);
    // "a" and "a=" both give an empty value.
    std::string value = equals == std::string_view::npos ? "" : percentDecoded(pair.substr(equals + 1), true);
    decoded.query.emplace(std::move(name), std::move(value));
  }
  return decoded;
}
