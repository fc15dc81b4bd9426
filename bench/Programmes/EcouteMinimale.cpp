// The least a program can do to take TCP connections: socket, bind, listen, then wait for its
// end. bench/DemarrageServeurDemo.cpp starts it as it starts the demonstration server, with the
// same command line, and reads only "--port-tcp PORT" from it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
  int LPort = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--port-tcp") == 0)
      LPort = std::atoi(argv[i + 1]);
  int LSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int LOui = 1;
  setsockopt(LSocket, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof LOui);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  LAdresse.sin_port = htons(static_cast<uint16_t>(LPort));
  if (LSocket < 0 || bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse) != 0 || listen(LSocket, 16) != 0)
    return 1;
  // Until the benchmark's SIGTERM.
  for (;;)
    pause();
}
