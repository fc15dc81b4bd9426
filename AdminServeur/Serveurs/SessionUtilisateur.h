#pragma once
// The server-side session of a connected user as the console models it: identifier, reconnection
// token, kind, who, rights added by fillers, validity, last activity and the stack of sessions
// entered for impersonation. The sessions manager creates, freezes, revalidates and removes them.
//
//   IPtr<ISessionUtilisateur> LSession{Creer<TSessionUtilisateur>(gsClientExecutable, LIdSession, TGUID{},
//       std::vector<IPtr<IInterface>>{}, LJeton, Creer<TQuiAdminServeur>(LIdent), LIdentification,
//       LRemplisseurs, 0, TypeDrapeauxSession{0})};

#include <vector>

#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "AdminServeur/Serveurs/InformationsSession.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(SessionUtilisateur_RS_SessionInvalide, "Session invalide");

// GUIDs under which the session's description of its client is registered, by kind (the HTTP and
// API descriptions belong to the security subsystem).
inline constexpr TGUID IID_IInformationsSessionApplicative = IInformationsSessionApplicative::IID;
inline constexpr TGUID IID_IInformationsSessionClientExecutable = IInformationsSessionClientExecutable::IID;
inline constexpr TGUID IID_IInformationsSessionClientHttp = TGUID::Depuis("{99B1762A-5A9B-4344-A220-A40164787372}");
inline constexpr TGUID IID_IInformationsSessionApi = TGUID::Depuis("{D2C1951F-616C-46F5-A230-ACFB7EE466B1}");

class TSessionUtilisateur : public TObjetInterfacable, public ISessionUtilisateur
{
  VN_CLASSE(TSessionUtilisateur, TObjetInterfacable, ISessionUtilisateur)
public:
  enum : uint8_t { EtatFermee = 0, EtatMarquee = 1, EtatValide = 2 };

  // AQui is owned from here on. The fillers run once the object is complete (AfterConstruction).
  TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                      std::vector<IPtr<IInterface>> AObjetsAssocies, const TGUID& AJeton, TQui* AQui,
                      const TypeIdentificationUtilisateurSession& AIdentification,
                      std::vector<IPtr<IRemplisseurSessionUtilisateur>> ARemplisseurs, int32_t AValeurAssociee,
                      TypeDrapeauxSession ADrapeaux);
  ~TSessionUtilisateur() override;
  void AfterConstruction() override;

  void PrevenirFermeture() override;
  void Fermer() override;
  void Revalider(const TGUID& AJetonReconnexion, const TGUID& AJeton, const TypeIdentificationUtilisateurSession& AIdentification) override;
  void AppliquerRemplisseursEnAttente() override;
  TypeGenreSession GetGenreSession() override;
  TGUID GetIdSession() override { return FIdSession; }
  TGUID GetJeton() override;
  void SetJeton(const TGUID& AJeton) override;
  TDateTime GetDateDerniereActivite() override;
  bool EstFermeeAvant(int64_t ATick) override { return FEtat == EtatFermee && FTickFermeture < ATick; }
  int32_t GetValeurAssociee() override;
  bool EstValide() override { return FEtat == EtatValide; }
  void Marquer() override { FEtat = EtatMarquee; }
  TQui* GetQui() override;
  TypeDrapeauxSession GetDrapeaux() override { return FDrapeaux; }
  void AjouterDrapeau(uint8_t ANumero) override;
  void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension) override;
  void AjouterExtensionTemporaire(const TGUID& AGuid, const IPtr<IInterface>& AExtension) override;
  void RetirerExtensionTemporaire(const TGUID& AGuid) override;
  TDictExtensionsParcourable& GetExtensionsPermanentes() override;
  TDictExtensionsParcourable& GetExtensionsTemporaires() override;
  void ViderExtensionsTemporaires() override;
  bool GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations) override;
  TypeIdentificationUtilisateurSession GetIdentification() override;
  std::vector<IPtr<IInterface>> GetObjetsAssocies() override;
  TGUID GetJetonReconnexion() override { return FJetonReconnexion; }
  IPtr<ISessionUtilisateur> DepilerSession() override;
  void EmpilerSession(const IPtr<ISessionUtilisateur>& ASession) override { FPileSessions.push_back(ASession); }
  int32_t NombreSessionsEmpilees() override { return static_cast<int32_t>(FPileSessions.size()); }
  int64_t MarquerActivite() override;
  bool ConnaitExtension(const TGUID& AGuid) override;
  [[nodiscard]] bool TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension) override;

  int64_t GetTickFermeture() const { return FTickFermeture; }

private:
  // Raises "Session invalide" on a closed session, after tracing it.
  void VerifierUtilisable();
  IPtr<ISessionUtilisateur> Moi();
  void AppliquerRemplisseurs(const std::vector<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs);

  TypeGenreSession FGenre;
  TGUID FIdSession;
  std::vector<IPtr<IInterface>> FObjetsAssocies;
  TGUID FJeton;
  int64_t FDerniereActivite = 0;
  int64_t FTickFermeture = 0;
  uint8_t FEtat = EtatValide;
  int32_t FValeurAssociee;
  TGUID FJetonReconnexion;
  TDictExtensionsParcourable FExtensionsPermanentes;
  TDictExtensionsParcourable FExtensionsTemporaires;
  std::vector<IPtr<IDroitAbonneChargementBase>> FAbonnesChargementBase;
  TQui* FQui;  // owned
  TypeDrapeauxSession FDrapeaux;
  TypeIdentificationUtilisateurSession FIdentification;
  std::vector<IPtr<IRemplisseurSessionUtilisateur>> FRemplisseursEnAttente;
  std::vector<IPtr<ISessionUtilisateur>> FPileSessions;
  std::vector<IPtr<IRemplisseurSessionUtilisateur>> FRemplisseurs;
};
