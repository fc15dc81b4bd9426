#include "MessagesConsoleEnregistres.h"

namespace
{
class TServiceNTEssai : public TObjetInterfacable, public IServiceNTVarne
{
  VN_CLASSE(TServiceNTEssai, TObjetInterfacable, IServiceNTVarne)
public:
  bool EstLance() override { return true; }
};
}  // namespace

TMessagesConsoleInstalles::TMessagesConsoleInstalles(bool AServiceNT) : FMessages(Creer<TMessagesConsoleEnregistres>())
{
  TSingletonDictionnaireExtensions::AjouterExtensions({IServiceMessagesConsole::IID},
                                                      IPtr<IInterface>(static_cast<IServiceMessagesConsole*>(FMessages.get())));
  TSingletonDictionnaireExtensions::AjouterExtensions({IServiceMessageSimple::IID},
                                                      IPtr<IInterface>(static_cast<IServiceMessageSimple*>(FMessages.get())));
  if (AServiceNT)
    TSingletonDictionnaireExtensions::AjouterExtensions({IServiceNTVarne::IID},
                                                        IPtr<IInterface>(static_cast<IServiceNTVarne*>(Creer<TServiceNTEssai>())));
}

TMessagesConsoleInstalles::~TMessagesConsoleInstalles()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceMessagesConsole::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceMessageSimple::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceNTVarne::IID);
}
