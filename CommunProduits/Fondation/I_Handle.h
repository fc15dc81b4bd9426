#pragma once
// A system handle (a file descriptor here) held by a counted object that closes it when the
// object goes, so that a handle can be handed to a caller without a rule about who closes it.
//
//   IPtr<IHandle> LProcessus = HandleEnInterface(LPidFd);

#include "CommunProduits/Fondation/ObjetInterfacable.h"

// The platform's invalid handle value.
inline constexpr int HandleInvalide = -1;

struct IHandle : IInterface
{
  VN_IID(IHandle, "{AD9C2B7A-7D89-4872-9E95-5E5D01FB0FC9}");
  virtual int GetHandle() = 0;
  // Closes the handle held before, unless it is the same one or none.
  virtual void SetHandle(int AHandle) = 0;
};

class TObjHandle : public TObjetInterfacable, public IHandle
{
  VN_CLASSE(TObjHandle, TObjetInterfacable, IHandle)
public:
  // The object owns AHandle from now on.
  explicit TObjHandle(int AHandle = HandleInvalide) : FHandle(AHandle) {}
  ~TObjHandle() override;

  int GetHandle() override { return FHandle; }
  void SetHandle(int AHandle) override;

private:
  int FHandle;
};

IPtr<IHandle> HandleEnInterface(int AHandle);
