// A notification socket as the service manager holds one: a Unix datagram socket bound in a private
// folder, from which the tests read the state reports ("READY=1", "STOPPING=1"...) of a service.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

namespace nv::test {

class SocketNotification {
 public:
  explicit SocketNotification(const std::string& AChemin) : FChemin(AChemin) {
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (FSocket < 0 || AChemin.size() >= sizeof(adresse.sun_path)) return;
    std::memcpy(adresse.sun_path, AChemin.data(), AChemin.size());
    FValide = ::bind(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
  }
  ~SocketNotification() {
    if (FSocket >= 0) ::close(FSocket);
    ::unlink(FChemin.c_str());
  }
  SocketNotification(const SocketNotification&) = delete;
  SocketNotification& operator=(const SocketNotification&) = delete;

  bool Valide() const { return FValide; }
  const std::string& Chemin() const { return FChemin; }

  // The next datagram; nothing when none comes within the safety delay (a hung child, not a speed goal).
  std::optional<std::string> Recevoir(int ADelaiMaxMs = 30000) {
    pollfd p{FSocket, POLLIN, 0};
    if (::poll(&p, 1, ADelaiMaxMs) <= 0) return std::nullopt;
    char tampon[4096];
    const ssize_t n = ::recv(FSocket, tampon, sizeof(tampon), 0);
    if (n < 0) return std::nullopt;
    return std::string(tampon, static_cast<size_t>(n));
  }

 private:
  std::string FChemin;
  int FSocket = -1;
  bool FValide = false;
};

}  // namespace nv::test
