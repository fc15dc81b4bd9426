/*
 * Combines several annex-data managers into one and carries the caller's preferred languages with
 * a call. Writing and reading go through the members in the same order, with nothing between their
 * parts to mark a boundary, so both sides need the same members in the same order and the same
 * option bits. Reading yields scopes: Commencer puts them in force before the call is served and
 * Terminer undoes them in reverse order.
 */
#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"

#include "Plateforme/Systeme/Flux.h"

void TGestionDonneesAnnexesComposee::EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations)
{
  for (const auto& LMembre : FMembres)
    LMembre->EcrireDonneesAnnexes(AFormateur, AAutorisations);
}

void TGestionDonneesAnnexesComposee::LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
                                                        int32_t AAutorisations)
{
  std::vector<IPtr<ITransactionBackendServices>> LPortees;
  for (const auto& LMembre : FMembres) {
    IPtr<ITransactionBackendServices> LPortee;
    // Called for every member, even one that returns no scope, because each must consume its own
    // bytes before the next can read. A fresh LPortee each time keeps one member's scope from
    // being counted again for the next.
    LMembre->LireDonneesAnnexes(LPortee, AFormateur, AAutorisations);
    if (LPortee)
      LPortees.push_back(LPortee);
  }
  if (LPortees.empty())
    ATransaction = nullptr;
  else if (LPortees.size() == 1)
    ATransaction = LPortees[0];
  else
    ATransaction = IPtr<ITransactionBackendServices>(Creer<TTransactionBackendServicesComposee>(std::move(LPortees)));
}

void TGestionDonneesAnnexesComposee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireCompte(static_cast<int32_t>(FMembres.size()));
  for (const auto& LMembre : FMembres)
    AFormateur->EcrireObjetInterface(LMembre.get(), AFormat);
}

void TGestionDonneesAnnexesComposee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  int32_t n = AFormateur->LireCompte();
  TStream* LFlux = AFormateur->GetFlux();
  // Refuses a negative count or one above the bytes left, counting at least one byte a member:
  // with 10 bytes left, 11 is refused. Without a stream only the sign is checked. The current
  // members are still in place if this throws.
  if (n < 0 || (LFlux && n > LFlux->GetSize() - LFlux->GetPosition()))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  FMembres.clear();
  for (int32_t i = 0; i < n; ++i) {
    IPtr<IInterface> LMembre;
    AFormateur->LireObjetInterface(LMembre, AFormat);
    FMembres.push_back(Comme<IGestionDonneesAnnexes>(LMembre));
  }
}

void TTransactionBackendServicesComposee::Commencer(const IPtr<IJournalInvocationsServices>& AJournal)
{
  for (size_t i = 0; i < FMembres.size(); ++i) {
    try {
      FMembres[i]->Commencer(AJournal);
    } catch (...) {
      // Ends only the members begun before the failing one: if member 2 throws, 1 and then 0 are
      // ended. The test precedes the decrement, so a failure at member 0 ends none and the
      // unsigned index does not wrap.
      for (size_t j = i; j-- > 0;)
        FMembres[j]->Terminer(false);
      throw;
    }
  }
}

void TTransactionBackendServicesComposee::Terminer(bool ASucces)
{
  // Last first, so that each scope puts back the state it found while those begun before it are
  // still in force.
  for (size_t j = FMembres.size(); j-- > 0;)
    FMembres[j]->Terminer(ASucces);
}

// ---- TGestionDonneesAnnexesPreferencesLinguistiques ------------------------------------------

void TGestionDonneesAnnexesPreferencesLinguistiques::EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations)
{
  // The same bit is tested in LireDonneesAnnexes. Both sides must see it alike, or the reader
  // would take the next member's bytes for a count.
  if ((AAutorisations & OptionSansPreferencesLinguistiques) != 0)
    return;
  const TypeLangues LLangues = LanguesPrefereesThreadAvecReplis();
  AFormateur->EcrireCompte(static_cast<int32_t>(LLangues.size()));
  for (uint16_t L : LLangues)
    AFormateur->EcrireWord(L);
}

void TGestionDonneesAnnexesPreferencesLinguistiques::LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction,
                                                                        IFormatter* AFormateur, int32_t AAutorisations)
{
  ATransaction = nullptr;
  if ((AAutorisations & OptionSansPreferencesLinguistiques) != 0)
    return;
  const int32_t n = AFormateur->LireCompte();
  TStream* LFlux = AFormateur->GetFlux();
  if (n < 0 || (LFlux && n > LFlux->GetSize() - LFlux->GetPosition()))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  // Grown as read: a large frame not read through yet may announce more than it holds.
  TypeLangues LLangues;
  for (int32_t i = 0; i < n; ++i)
    LLangues.push_back(AFormateur->LireWord());
  ATransaction = IPtr<ITransactionBackendServices>(Creer<TTransactionBackendServicesPreferencesLinguistiques>(std::move(LLangues)));
}

// ---- TTransactionBackendServicesPreferencesLinguistiques -------------------------------------

void TTransactionBackendServicesPreferencesLinguistiques::Commencer(const IPtr<IJournalInvocationsServices>&)
{
  // Saves the thread's own list, without the fallbacks that the writing side merges in, so that
  // Terminer restores exactly what was set.
  FLanguesRemplacees = LanguesPrefereesThread();
  DefinirLanguesPrefereesThread(FLangues);
}

// Restores the list whatever the outcome. It must follow Commencer on the same thread, since the
// saved list is empty until then.
void TTransactionBackendServicesPreferencesLinguistiques::Terminer(bool) { DefinirLanguesPrefereesThread(FLanguesRemplacees); }
