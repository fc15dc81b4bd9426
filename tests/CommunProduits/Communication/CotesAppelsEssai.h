#pragma once
// One side of a remote call over a real connector: its interlocutor, which learns the other side
// from the declarations of connected interlocutors, and the hook that does what the session's
// key exchange will do (the channel's cipher).

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"

inline const TBytes CSecretSession{'s', 'e', 's', 's', 'i', 'o', 'n'};

class TPatience : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatience, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  void DebuterEchange(const IPtr<IInterlocuteur>&, const TGUID&, const TGUID&, int32_t, int32_t) override {}
  void TerminerEchange(const IPtr<IInterlocuteur>&, int32_t) override {}
};

// Subscribed to the interlocutor: once a peer knows this side (its image of this side declared),
// the channel toward each connected peer gets the session's cipher, as the session's key
// exchange would set it; the end of the communication closes the interlocutor, as its owner
// would. Routes and images come from the declarations of connected interlocutors.
class TAccrocheCanal : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAccrocheCanal, TObjetInterfacable, IAbonneInterlocuteur)
public:
  // AEnProprietaire false: the interlocutor's owner deactivates it itself.
  explicit TAccrocheCanal(TInterlocuteurServiceCommunication* AInterlocuteur, bool AEnProprietaire = true)
      : FInterlocuteur(AInterlocuteur), FEnProprietaire(AEnProprietaire)
  {}
  bool Fin = false;
  bool Chiffre = false;

  void SurAjoutIdentifiantImage(const TGUID&) override
  {
    for (const IPtr<TInterlocuteur>& LPair : FInterlocuteur->GetInterlocuteursConnectes())
      if (LPair->EstImage() && DemanderChiffrementCanal(LPair.get(), CSecretSession))
        Chiffre = true;
  }
  void SurDesactivationConnecteur() override
  {
    Fin = true;
    if (FEnProprietaire && FInterlocuteur->GetActif())
      FInterlocuteur->SetActif(false);
  }
  void SurConnexion(const IPtr<IInterlocuteur>&) override {}
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}

private:
  TInterlocuteurServiceCommunication* FInterlocuteur;  // weak: the side owns both
  bool FEnProprietaire;
};

struct TCoteAppels
{
  IPtr<TConnecteurServiceCommunication> Connecteur;
  IPtr<TInterlocuteurServiceCommunication> Interlocuteur;
  IPtr<TAccrocheCanal> Accroche;

  explicit TCoteAppels(const IPtr<TConnecteurServiceCommunication>& AConnecteur, uint32_t ARoles = 1024u,
                       const IPtr<IRefJsonObject>& ADescripteur = nullptr)
      : Connecteur(AConnecteur)
  {
    Interlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      ARoles, IPtr<IConnecteurServiceCommunication>(Connecteur), ADescripteur, false, nullptr, nullptr));
  }
  void Accrocher()
  {
    Accroche = IPtr<TAccrocheCanal>(Creer<TAccrocheCanal>(Interlocuteur.get()));
    Interlocuteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(Accroche.get())), false);
  }
  // The peer of AOrigine as this side sees it: its image, once declared.
  TInterlocuteur* Pair(const TGUID& AOrigine) const
  {
    for (const IPtr<TInterlocuteur>& L : Interlocuteur->GetInterlocuteursConnectes())
      if (L->EstImage() && L->GetIdInterlocuteurOrig() == AOrigine)
        return L.get();
    return nullptr;
  }
  ~TCoteAppels()
  {
    if (Interlocuteur->GetActif())
      Interlocuteur->Fermer();
    Connecteur->Detacher();
  }
};
