#pragma once
// The delegation page of a managed server (page DELEGUERAUTHENTIFICATION): its delegated
// authentication configurations grouped by protocol (add, configure, switch on and off, delete),
// the grid that gives each login mode or user space its protocol, and the service certificate
// that the server presents to the identity providers. The page keeps no delegation data of its
// own: it draws from the server's TGestionASDelegationsAuthentification adapter and sends every
// change through it.
//
// The class is abstract: a product variant names the login modes and the user spaces
// (TFrameDelegationAuthentificationHlv is the family's).
//
// Main thread only. A remote call keeps pumping messages while it waits: the entity's refresh
// service may call Actualiser in the middle of a handler, so the list is never rebuilt while the
// page's own dialog or form is open (the refresh is run once it closes).

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TDrawButton;
class TVnButton;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnSkinListe;
class TVnSkinPanel;
struct IAttente;
struct IMagasinCertificats;
class TVnPngImage;
struct IGestionCacheImages;
struct IMonsieurFiche;

VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_GestionDelegations, "Gestion des délégations");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_GestionCertificat, "Gestion du certificat");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ObjetCertificat, "Objet du certificat");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ChoisirCertificat, "Choisir un certificat");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ImporterCertificat, "Importer un certificat");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Affectations, "Choix de la délégation en fonction du mode de connexion");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ModeDeConnexion, "Mode de connexion");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Protocole_S, "Protocole %s");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ParametreActif, "Actif");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_NomParametres, "Nom délégation");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ColonneAucune, "Aucune");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_HintConfig, "Configurer le protocole");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ActiverDelegation_S, "Définir une délégation %0:s");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ConfirmationSuppressionParametres_S,
                  "Confirmez-vous la suppression des paramètres de délégation \"%s\"?");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_GroupeDelegations, "Délégation d'authentification");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ObjetCertificatIncoherent_S,
                  "Le certificat ne convient pas car il ne correspond pas à l'url de service : %0:s");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ImportCertificats, "Import de certificats");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_CleNonProtegee_S,
                  "La clé privée du certificat n'est pas protégée : le fichier \"%s\" peut être lu par d'autres comptes que son "
                  "propriétaire.");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_CleIntrouvable_S,
                  "La clé privée du certificat est introuvable dans le magasin (fichier \"%s\").");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SansDialoguesCertificats,
                  "Le choix d'un certificat n'est pas disponible dans cette console.");

// The help sheet of the certificate group.
inline constexpr const char* FicheAideCertificatDelegation = "MFicheCertificatAdfs";

// A user space, 0 to 255.
using TypeOrdinalEspace = uint8_t;

// One row of the assignment grid: a login mode or a user space and the protocol it is given.
struct TypeAffDelegationParEspace
{
  std::string NomEspace;
  TypeDelegationAuthentification TypeDelegation = daAucune;
  bool EstUnEspace = false;
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  TypeOrdinalEspace Espace = 0;
};

// One row of the delegations list: a protocol row (FIndice -1, a group line with its add
// button), or a configuration row under its protocol's row.
struct TypeAffParametreDelegation
{
  uint32_t FChampTri = 0;
  bool FAjoutPossible = false;
  bool FVisible = false;
  uint32_t FNumeroPere = 0;
  bool FEstDeploye = false;
  TypeDelegationAuthentification FProtocole = daAucune;
  std::string FNom;
  // The configuration's position in the adapter's list; -1 on a protocol row, which has none.
  int32_t FIndice = -1;

  bool EstProtocole() const { return FIndice < 0; }
  std::string StrProtocole() const;
};
VN_RECORD(TypeAffParametreDelegation, VN_CHAMP(FChampTri), VN_CHAMP(FAjoutPossible), VN_CHAMP(FVisible), VN_CHAMP(FNumeroPere),
          VN_CHAMP(FEstDeploye), VN_CHAMP(FProtocole), VN_CHAMP(FNom), VN_CHAMP(FIndice));

class TFrameASDelegationAuthentification;

class TTableAffParametreDelegation : public TXiTableAffListe<TypeAffParametreDelegation>
{
  VN_CLASSE(TTableAffParametreDelegation, TXiTableAffListe<TypeAffParametreDelegation>)
public:
  explicit TTableAffParametreDelegation(TFrameASDelegationAuthentification* AFrame);

  // Empties the table and fills it from the adapter's configurations: one expanded protocol row
  // per protocol that allows a login mode or a space, then each configuration under its
  // protocol's row (a top-level row when there is none).
  void Remplir(const std::vector<TypeGestionParametreDelegationAuth>& AParametres,
               const TGestionASDelegationsAuthentification& ADelegations);

  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  bool ComparerSurColonneT(const TypeAffParametreDelegation& A, const TypeAffParametreDelegation& B, int32_t AColonne,
                           int32_t& AResultat) override;

  // The configuration rows' article numbers, in filling order.
  const std::vector<uint32_t>& ArticlesConfigurations() const { return FArticlesConfigurations; }
  // The article of a protocol's row, 0 when it has none.
  uint32_t ArticleProtocole(TypeDelegationAuthentification AProtocole) const { return FArticlesProtocoles[AProtocole]; }

private:
  TFrameASDelegationAuthentification* FFrame;  // weak: the page owns the table
  std::vector<uint32_t> FArticlesConfigurations;
  TParProtocoleDelegation<uint32_t> FArticlesProtocoles{};
};

// The two columns of the delegations list: "Actif" (index 0) and "Nom délégation".
class TInfoColonneParametreDelegation : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneParametreDelegation, TVnInfoColonneClientGraphique)
public:
  TInfoColonneParametreDelegation() = default;
  void CreatePrm(TFrameASDelegationAuthentification* AFrame, TTableAffParametreDelegation* ATable, const std::string& ANomColonne,
                 int32_t ALargeur, int32_t AIndex);

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  TypeActionEdition GetActionEdition(uint32_t ANumero, int32_t ARang) override { return aeClick; }
  bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

private:
  TFrameASDelegationAuthentification* FFrame = nullptr;  // weak: the page owns the list
  TTableAffParametreDelegation* FTableAffParametreDelegation = nullptr;  // weak
  int32_t FIndex = 0;
};

// The first column of the assignment grid: the row's caption.
class TInfoColonneModeLoginEspace : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneModeLoginEspace, TVnInfoColonneClientGraphique)
public:
  TInfoColonneModeLoginEspace() = default;
  void CreateLog(TFrameASDelegationAuthentification* AFrame, const std::string& ANomColonne);
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TFrameASDelegationAuthentification* FFrame = nullptr;  // weak
};

// One protocol column of the assignment grid, or "Aucune" for daAucune.
class TInfoColonneDelegation : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneDelegation, TVnInfoColonneClientGraphique)
public:
  TInfoColonneDelegation() = default;
  void CreateDlg(TFrameASDelegationAuthentification* AFrame, const std::string& ANomColonne, TypeDelegationAuthentification AProtocole);

  TypeDelegationAuthentification Protocole() const { return FProtocole; }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  TypeActionEdition GetActionEdition(uint32_t ANumero, int32_t ARang) override { return aeClick; }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

private:
  TFrameASDelegationAuthentification* FFrame = nullptr;  // weak
  TypeDelegationAuthentification FProtocole = daAucune;
};

class TFrameASDelegationAuthentification : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameASDelegationAuthentification, TVnSkinFrame, IActualisable)
public:
  // AEntite must be a managed server with its delegations adapter.
  TFrameASDelegationAuthentification(TComponent* AOwner, TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente,
                                     const IPtr<IMonsieurFiche>& AMonsieurFiche, const IPtr<IGestionCacheImages>& ACacheImages,
                                     std::vector<TypeModeDeLogin> AModes, std::vector<TypeOrdinalEspace> AEspaces, std::string ATexte1,
                                     std::string ATexte2);
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // IActualisable: re-reads the adapter and redraws.
  void Actualiser() override;

  // Handlers, public so that the tests drive them as the controls do.
  void ListeParametresDelegationsBoutonCumulClick(TObject* ASender, uint32_t AArticle, TypeBoutonCumul ABouton, const TRect& ARect);
  void ListeParametresDelegationsSurSuppression(TObject* ASender);
  void ListeParametresDelegationsBoutonPoubelleClick(TObject* ASender) { ListeParametresDelegationsSurSuppression(ASender); }
  void BtnParamClick(TObject* ASender);
  void btnGestionCertificatClick(TObject* ASender);
  void btnImporterCertificatClick(TObject* ASender);
  void btnAideCertificatClick(TObject* ASender);
  void ListeResize(TObject* ASender);
  // A click in the "Actif" cell of a row, and in an assignment cell (data rows from 0).
  void BasculerActif(uint32_t AArticle);
  void AffecterCellule(int32_t ALigneAffectation, TypeDelegationAuthentification AProtocole);
  // The configure click of a configuration row.
  void ModifierConfiguration(uint32_t AArticle);

  // What the cells show.
  const TypeGestionParametreDelegationAuth* ConfigurationDeLigne(const TypeAffParametreDelegation& ALigne) const;
  bool EstCelluleAffectationEditable(int32_t ALigneAffectation, TypeDelegationAuthentification AProtocole) const;
  const std::vector<TypeAffDelegationParEspace>& Affectations() const { return FAffectations; }
  std::vector<TypeDelegationAuthentification> ProtocolesColonnes() const;
  // The configure button of a configuration row; nil on a protocol row.
  TDrawButton* BoutonDeLigne(uint32_t AArticle) const;
  TVnPngImage* ImageCoche() const;

  TGestionASDelegationsAuthentification* Delegations() const { return FDelegations; }
  TTableAffParametreDelegation* Table() const { return FTable.get(); }
  TVnGroupBox* grpDelegations() const { return FgrpDelegations; }
  TVnGroupBox* grpCertificat() const { return FgrpCertificat; }
  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TVnLabel* LabelModeLoginEspaces() const { return FLabelModeLoginEspaces; }
  TVnSkinListe* ListeParametresDelegations() const { return FListeParametresDelegations; }
  TVnSkinListe* ListeAffectations() const { return FListeAffectations; }
  TVnSkinPanel* pnlConteneurBoutonCertificat() const { return FpnlConteneurBoutonCertificat; }
  TVnButton* btnGestionCertificat() const { return FbtnGestionCertificat; }
  TVnButton* btnImporterCertificat() const { return FbtnImporterCertificat; }
  TVnLabel* LabelObjetCertificat() const { return FLabelObjetCertificat; }
  TVnEdit* EditObjetCertificat() const { return FEditObjetCertificat; }
  TVnFlatBoutonImage* btnAideCertificat() const { return FbtnAideCertificat; }

protected:
  virtual void AppliquerTextes();
  virtual std::string TitreColonneModes();
  virtual std::string LibelleModeDeLogin(TypeModeDeLogin AMode) = 0;
  virtual std::string LibelleEspace(TypeOrdinalEspace AEspace) = 0;
  void ConstruireFrame() override;

private:
  void ConstruireDelegations();
  void ConstruireCertificat();
  void ConstruireAffectations();
  void ConstruireListe();
  void ConstruireGrille();
  int D(int AValeur);
  // The certificate choice's steps; raise with the message to show.
  void ChoisirCertificat();
  static void VerifierDroitsCle(const IPtr<IMagasinCertificats>& AMagasin, const IPtr<ICertificat>& ACertificat);
  bool EditerDelegation(const IPtr<IFournisseurInformationDelegation>& AFournisseur, const std::string& ATitre);
  void EnvoyerAffectations();
  void AfficherObjetCertificat();
  void PlacerBoutons();
  // The refresh held back while a dialog of the page was open, run now.
  void FinDialogue();

  struct TDialogueOuvert
  {
    explicit TDialogueOuvert(TFrameASDelegationAuthentification* AFrame) : Frame(AFrame) { ++Frame->FDialogues; }
    ~TDialogueOuvert() { --Frame->FDialogues; }
    TFrameASDelegationAuthentification* Frame;
  };

  std::vector<TypeModeDeLogin> FModes;
  std::vector<TypeOrdinalEspace> FEspaces;
  IPtr<IAttente> FAttente;
  IPtr<IGestionCacheImages> FCacheImages;
  TObjetPossede<TTableAffParametreDelegation> FTable;
  std::string FTexte1;
  std::string FTexte2;
  TGestionASDelegationsAuthentification* FDelegations = nullptr;  // weak: owned by the entity
  std::vector<TypeAffDelegationParEspace> FAffectations;
  TEntiteAdministrable* FEntite;  // weak: the entity outlives its pages
  IPtr<IMonsieurFiche> FMonsieurFiche;
  // A copy of the adapter's list taken by the last refresh: the rows' indexes point in it.
  std::vector<TypeGestionParametreDelegationAuth> FParametres;
  // The configure buttons by filling order (the grid owns them; spare ones stay hidden).
  std::vector<TDrawButton*> FBoutons;
  int FDialogues = 0;
  bool FActualisationDifferee = false;
  bool FInscrit = false;

  TVnGroupBox* FgrpDelegations = nullptr;
  TVnLabel* FLabelExplication = nullptr;
  TVnSkinListe* FListeParametresDelegations = nullptr;
  TVnLabel* FLabelModeLoginEspaces = nullptr;
  TVnSkinListe* FListeAffectations = nullptr;
  TVnGroupBox* FgrpCertificat = nullptr;
  TVnSkinPanel* FpnlConteneurBoutonCertificat = nullptr;
  TVnButton* FbtnGestionCertificat = nullptr;
  TVnButton* FbtnImporterCertificat = nullptr;
  TVnSkinPanel* FpnlObjetCertificat = nullptr;
  TVnLabel* FLabelObjetCertificat = nullptr;
  TVnEdit* FEditObjetCertificat = nullptr;
  TVnFlatBoutonImage* FbtnAideCertificat = nullptr;
};
