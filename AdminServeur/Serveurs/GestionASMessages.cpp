/*
 * Keeps the messages pushed for one server in arrival order and shows them one at a time.
 * SurAjoutMessage drops expired entries, appends the new one and asks the entity for a refresh;
 * the display's Actualiser then empties the store through RetirerMessage. The two objects meet
 * only through the entity: the display looks the store up by type on each pass and does nothing
 * when it finds none.
 */
#include "AdminServeur/Serveurs/GestionASMessages.h"

#include <cmath>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
// A message older than this (whole seconds) is no longer worth showing.
constexpr int64_t CAgeMaxMessageSecondes = 21;
constexpr int32_t CDelaiAffichageMessageMs = 10000;

// The order of the two dates does not matter, and the result is truncated after rounding to
// milliseconds: a gap of 20.999 s gives 20, one of 20.9996 s rounds to 21000 ms and gives 21.
int64_t SecondesEntre(TDateTime A, TDateTime B)
{
  // Dates carry milliseconds: counted in whole milliseconds first, so that the rounding of days
  // in a double does not take a second off.
  return std::llround(std::fabs(A - B) * 86400000.0) / 1000;
}
}  // namespace

TGestionASMessages::TGestionASMessages(TEntiteAdministrable* AEntite) : TObjetInterfacable(false), FEntite(AEntite) {}

void TGestionASMessages::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionASMessages::ClasseStatique(), this, true, true, true);
}

void TGestionASMessages::Purger()
{
  TDateTime LMaintenant = MaintenantLocal();
  size_t LPremier = 0;
  // Stopping at the first young entry is enough because entries are only ever appended, so the
  // oldest come first. An age of 20 is kept, an age of 21 goes.
  while (LPremier < FMessages.size() && SecondesEntre(LMaintenant, FMessages[LPremier].Date) >= CAgeMaxMessageSecondes)
    ++LPremier;
  if (LPremier != 0)
    FMessages.erase(FMessages.begin(), FMessages.begin() + static_cast<std::ptrdiff_t>(LPremier));
}

void TGestionASMessages::SurAjoutMessage(const std::string& AMessage, const std::string& ATitre, bool AFormatHTML)
{
  Purger();
  FMessages.push_back({AMessage, ATitre, MaintenantLocal(), AFormatHTML});
  FEntite->ForcerActualisation(false, 0, 0);
}

bool TGestionASMessages::RetirerMessage(TypeMessagesServeur& AMessage)
{
  // Entries age while earlier boxes are open, hence a second purge here. With four messages
  // received together and each box left open its full 10 seconds, the third is taken at about 20
  // seconds and shown, the fourth is discarded at about 30.
  Purger();
  if (FMessages.empty())
    return false;
  AMessage = std::move(FMessages.front());
  FMessages.erase(FMessages.begin());
  return true;
}

TGestionASMessagesServeur::TGestionASMessagesServeur(TEntiteAdministrable* AEntite,
                                                     const IPtr<TObjInvocateurMultipleInterface>& AInvocateurNotifications)
    : TGestionASMessages(AEntite), FInvocateurNotifications(AInvocateurNotifications)
{}

void TGestionASMessagesServeur::AfterConstruction()
{
  // Registration comes first, so the store is already in the entity when the first notification
  // can arrive.
  TGestionASMessages::AfterConstruction();
  if (FInvocateurNotifications)
    FInvocateurNotifications->Abonner(IPtr<IInterface>(static_cast<INotificationMessagesServeur*>(this)), false);
}

void TGestionASMessagesServeur::BeforeDestruction()
{
  if (FInvocateurNotifications) {
    // The same interface cast as in Abonner, so that the invoker is given the pointer it was given
    // then. This runs before the base teardown, while the object can still receive a call.
    FInvocateurNotifications->Desabonner(IPtr<IInterface>(static_cast<INotificationMessagesServeur*>(this)));
    FInvocateurNotifications = nullptr;
  }
  TGestionASMessages::BeforeDestruction();
}

TAfficheurMessagesServeurAS::TAfficheurMessagesServeurAS(TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente)
    : TObjetInterfacable(false), FEntite(AEntite), FAttente(AAttente)
{}

void TAfficheurMessagesServeurAS::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TAfficheurMessagesServeurAS::ClasseStatique(), this, true, false, true);
}

void TAfficheurMessagesServeurAS::Actualiser()
{
  // Skipped messages stay in the store but go on ageing, so a server hidden for long shows only
  // recent ones.
  if (!FEntite->EstAffiche() || (FAttente && FAttente->AttenteEnCours()))
    return;
  AfficherMessages();
}

void TAfficheurMessagesServeurAS::AfficherMessages()
{
  // Messages that arrive while a box is open are shown by this loop, one after the other.
  if (FEnCours)
    return;
  TGestionASMessages* LMessages = FEntite->Get_<TGestionASMessages>();
  if (!LMessages)
    return;
  FEnCours = true;
  try {
    TypeMessagesServeur LMessage;
    while (LMessages->RetirerMessage(LMessage)) {
      if (ApplicationMinimisee())
        continue;  // dropped: nobody would see it in time
      TypeOptionsMessage LOptions;
      if (LMessage.FormatHTML)
        LOptions.Inclure(omHtml);
      (void)AfficherMessageAvecDelai(LMessage.Message, LMessage.Titre, CDelaiAffichageMessageMs, gmAvertissement, {bmValider}, true,
                                     emDefaut, LOptions);
    }
  } catch (...) {
    // Without this reset, one failing box would leave the flag set and every later pass would
    // return at once.
    FEnCours = false;
    throw;
  }
  FEnCours = false;
}
