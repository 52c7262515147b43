/*
 * Finds this process's connected sockets by walking /proc/self/fd and asking the kernel for both
 * ends of each descriptor. The port lookup ends that walk at its first match, while the shutdown
 * lets it run to the end. The check on a client takes a descriptor directly and never blocks.
 */
#include "connection_watch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <string>

namespace devserver {

namespace {

// Ports lie in network byte order, hence ntohs. Other families, such as Unix sockets, have no port
// and are skipped by the walk.
std::optional<int> PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return std::nullopt;
}

// Calls `visit(fd, localPort, remotePort)` for every connected socket of this process until
// it returns true.
template <class Visit>
void ForEachConnectedSocket(Visit visit) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::string name = entry.path().filename().string();
    int fd = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    sockaddr_storage local{}, remote{};
    socklen_t localSize = sizeof local, remoteSize = sizeof remote;
    // Fails for plain files and pipes; getpeername then fails for a listening socket, so `visit`
    // sees neither.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) continue;
    std::optional<int> localPort = PortOf(local), remotePort = PortOf(remote);
    if (localPort && remotePort && visit(fd, *localPort, *remotePort)) return;
  }
}

}  // namespace

std::optional<int> FindConnectionSocket(int localPort, int remotePort) {
  std::optional<int> found;
  ForEachConnectedSocket([&](int fd, int local, int remote) {
    if (local == localPort && remote == remotePort) found = fd;
    return found.has_value();
  });
  return found;
}

void ShutDownClientConnections() {
  ForEachConnectedSocket([](int fd, int, int) {
    shutdown(fd, SHUT_RDWR);
    return false;
  });
}

bool ClientHasLeft(int socket) {
  // POLLRDHUP is reported only when asked for; the other three flags tested below come unasked.
  pollfd watch{socket, POLLRDHUP, 0};
  if (poll(&watch, 1, 0) <= 0) return false;
  return (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace devserver
