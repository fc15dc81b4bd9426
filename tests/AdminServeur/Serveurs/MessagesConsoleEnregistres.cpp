/*
 * Puts test doubles into the process-wide extension registry from a constructor and takes them out
 * in the matching destructor, so their registration follows the scope of a test object. Boxes
 * shown through the registered stack reach the recording handler, which uses GenreBoite to label
 * each Afficher call with the word the tests compare.
 */
#include "MessagesConsoleEnregistres.h"

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
class TServiceNTEssai : public TObjetInterfacable, public IServiceNTVarne
{
  VN_CLASSE(TServiceNTEssai, TObjetInterfacable, IServiceNTVarne)
public:
  bool EstLance() override { return true; }
};
}  // namespace

// The less usual arguments are tested first and win over the kind: a gmConfirmation with bmOui and
// bmNon is "question", but the same box with AAttendre false is "simple". The button set must
// match exactly, so an information box with one more button is "simple" too.
std::string GenreBoite(TypeGenreMessage AGenre, const TypeBoutonsMessage& ABoutons, TControl* AControle, bool AAjusterLargeur,
                       bool AAttendre, TypeEmpilement AEmpilement)
{
  if (AControle || AAjusterLargeur || !AAttendre || AEmpilement != emDefaut)
    return "simple";
  if (AGenre == gmInformation && ABoutons == TypeBoutonsMessage{bmValider})
    return "information";
  if (AGenre == gmAvertissement && ABoutons == TypeBoutonsMessage{bmValider})
    return "avertissement";
  if (AGenre == gmConfirmation && ABoutons == TypeBoutonsMessage{bmOui, bmNon})
    return "question";
  return "simple";
}

TGestionMessagesInstallee::TGestionMessagesInstallee(const IPtr<IGestionMessageSimple>& AGestion, bool AServiceNT) : FServiceNT(AServiceNT)
{
  // Skipped when the calling thread is already the main one, so a second installer there does not
  // initialise the window layer again.
  if (!EstThreadPrincipal())
    InitialiserFenetres(bfHeadless);
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IPileGestionMessageSimple::IID},
    IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(Creer<TPileGestionMessageSimple>(AGestion))));
  if (AServiceNT) {
    // Taken before the removal below, while the registry still has it; it may be null, and then
    // the destructor puts nothing back.
    FServiceNTAvant = IPtr<IInterface>(TSingletonDictionnaireExtensions::Get<IServiceNTVarne>(true).get());
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceNTVarne::IID);
    TSingletonDictionnaireExtensions::AjouterExtensions({IServiceNTVarne::IID},
                                                        IPtr<IInterface>(static_cast<IServiceNTVarne*>(Creer<TServiceNTEssai>())));
  }
}

TGestionMessagesInstallee::~TGestionMessagesInstallee()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  // Without the service option the constructor left that entry alone, so it must stay untouched
  // here.
  if (!FServiceNT)
    return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceNTVarne::IID);
  if (FServiceNTAvant)
    TSingletonDictionnaireExtensions::AjouterExtensions({IServiceNTVarne::IID}, FServiceNTAvant);
}

// FMessages is declared before FInstallation, so it exists when the installer takes it, and on
// destruction the handler is unregistered before its reference goes.
TMessagesConsoleInstalles::TMessagesConsoleInstalles(bool AServiceNT)
    : FMessages(Creer<TMessagesConsoleEnregistres>()),
      FInstallation(IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get())), AServiceNT)
{}

TFenetrePrincipaleEssai::TFenetrePrincipaleEssai() : FFiche(Creer<TForm>(Application)) { Application->SetMainForm(FFiche); }

TFenetrePrincipaleEssai::~TFenetrePrincipaleEssai()
{
  // Cleared before the form is freed, so that Application does not keep a pointer to a destroyed
  // form.
  Application->SetMainForm(nullptr);
  FFiche->Free();
}

void TFenetrePrincipaleEssai::SetMinimisee(bool AMinimisee) { FFiche->SetWindowState(AMinimisee ? wsMinimized : wsNormal); }
