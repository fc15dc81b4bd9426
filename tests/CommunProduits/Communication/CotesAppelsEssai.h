#pragma once
// One side of a remote call over a real connector: its interlocutor, and the hook that does by
// hand, when a channel opens, what the declarations of connected interlocutors and the
// session's key exchange will do (a route to the other side, the channel's cipher).

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"

inline const TBytes CSecretSession{'s', 'e', 's', 's', 'i', 'o', 'n'};

class TPatience : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatience, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  void AjouterEchange(const IPtr<IInterlocuteur>&, const TGUID&, const TGUID&, int32_t, int32_t) override {}
  void RetirerEchange(const IPtr<IInterlocuteur>&, int32_t) override {}
};

// Subscribed after the interlocutor: a new channel gets the route to the other side and its
// cipher; the end of the communication closes the interlocutor, as its owner would.
class TAccrocheCanal : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TAccrocheCanal, TObjetInterfacable, IAbonneCommunication)
public:
  TAccrocheCanal(TInterlocuteurServiceCommunication* AInterlocuteur, const TGUID& AAutre)
    : FInterlocuteur(AInterlocuteur), FAutre(AAutre)
  {
  }
  bool Fin = false;

  void TraiterActivation() override {}
  void TraiterDesactivation() override
  {
    Fin = true;
    if (FInterlocuteur->GetActif())
      FInterlocuteur->SetActif(false);
  }
  void TraiterOuvertureCanal(uint64_t, const std::string&) override
  {
    TListeIntermediairesEnAttente LListe = FInterlocuteur->GetIntermediairesEnAttente();
    if (LListe.empty())
      return;
    FInterlocuteur->AjouterRoute(FAutre, {nullptr, {}, LListe.back(), false});
    static_cast<TIntermediaireServiceCommunication*>(LListe.back().get())->RecevoirDonneesCanal(CSecretSession);
  }
  void TraiterFermetureCanal(uint64_t) override {}
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t, TBytes&) override {}
  void TraiterErreur(uint64_t, const std::string&, TypeGraviteErreurCommunication) override {}
  void TraiterTrace(const std::string&) override {}

private:
  TInterlocuteurServiceCommunication* FInterlocuteur;  // weak: the test owns both
  TGUID FAutre;
};

struct TCoteAppels
{
  IPtr<TConnecteurServiceCommunication> Connecteur;
  IPtr<TInterlocuteurServiceCommunication> Interlocuteur;
  IPtr<TAccrocheCanal> Accroche;

  explicit TCoteAppels(const IPtr<TConnecteurServiceCommunication>& AConnecteur) : Connecteur(AConnecteur)
  {
    Interlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      1024u, IPtr<IConnecteurServiceCommunication>(Connecteur), nullptr, false, nullptr, nullptr));
  }
  void Accrocher(const TGUID& AAutre)
  {
    Accroche = IPtr<TAccrocheCanal>(Creer<TAccrocheCanal>(Interlocuteur.get(), AAutre));
    Connecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(Accroche.get())), false);
  }
  ~TCoteAppels()
  {
    if (Interlocuteur->GetActif())
      Interlocuteur->Fermer();
    Connecteur->Detacher();
  }
};
