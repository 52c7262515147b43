#pragma once

#include <optional>

namespace devserver {

// The socket a request came on, found among this process's open files by its local and
// remote port: the server library does not hand sockets to handlers, and a stalled answer
// needs one to notice that the client has gone.
std::optional<int> FindConnectionSocket(int localPort, int remotePort);

// Whether the client at the far end of `socket` has closed or reset the connection.
bool ClientHasLeft(int socket);

// Shuts down every connected socket of this process (the sockets stay open for their
// threads to close), so a stopping server need not wait for idle kept-alive connections or
// half-sent requests to time out. Call it once no new connections are accepted.
void ShutDownClientConnections();

}  // namespace devserver
