/*
 * Edits the settings of one WS-Federation delegation on a working copy, FParametres, which goes
 * back to the information provider only when the dialog is validated. CreerFrame supplies the
 * provider, the invoker and the user profiles; Initialiser then fills the copy and the controls,
 * and Executer runs the dialog. A metadata check started meanwhile is answered through TAbonne,
 * which updates the claims and the login address in the copy. ValeursControles returns a complete
 * record, name and service address included, so the same result serves for saving, for merging an
 * answer and for opening the identification dialog.
 */
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

class TFrameParametresClientWsFed::TAbonne : public TAbonneVerificationMetadata, public INotifASIntegrationWsFed
{
  VN_CLASSE(TFrameParametresClientWsFed::TAbonne, TAbonneVerificationMetadata, INotifASIntegrationWsFed)
public:
  using TAbonneVerificationMetadata::TAbonneVerificationMetadata;
  // The cast picks the notification base of the two, matching the interface for which CreerFrame
  // requests the invoker.
  IPtr<IInterface> CommeNotification() override { return IPtr<IInterface>(static_cast<INotifASIntegrationWsFed*>(this)); }
  void SurErreurVerificationMetadata(const TGUID& AIdAppel, const std::string&, TypeStatutContactServeur AStatut) override
  {
    if (auto* f = static_cast<TFrameParametresClientWsFed*>(Forme(AIdAppel)); f && f->TerminerVerification(AIdAppel))
      f->SurErreurVerification(AStatut);
  }
  void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const TypeParamAuthWsFed& AParam, TypeStatutContactServeur AStatut) override
  {
    // TerminerVerification is asked before anything is applied, so an answer whose identifier it
    // refuses leaves the form unchanged. Forme may give null, hence the test that comes first.
    if (auto* f = static_cast<TFrameParametresClientWsFed*>(Forme(AIdAppel)); f && f->TerminerVerification(AIdAppel))
      f->SurReussiteVerification(AParam, AStatut);
  }
};

// The texts reach the base by position, so their order in the list matters. The profiles and
// labels are taken by value and moved into the fields, to be used each time the identification
// dialog opens.
TFrameParametresClientWsFed::TFrameParametresClientWsFed(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication,
                                                         const IPtr<IInterface>& AMonsieurFiche, const IPtr<IInterface>& AFournisseur,
                                                         const IPtr<TObjInvocateurMultipleInterface>& AInvocateur,
                                                         std::vector<TypeProfilUtilisateur> AProfils,
                                                         std::vector<std::string> ALibellesProfils, bool,
                                                         const TypeIdentifiantsAideDelegation& AAide)
    : TFrameParametresClientMetadata(AOwner, AApplication, AMonsieurFiche, AInvocateur, AAide,
                                     {"WsFed", FrameParametresClientWsFed_RS_HintIdentification, FrameParametresClientWsFed_RS_UrlServeur,
                                      FrameParametresClientWsFed_RS_UrlPublique_S, FrameParametresClientWsFed_RS_ErreurContact,
                                      FrameParametresClientWsFed_RS_LoginDirect_S, FrameParametresClientWsFed_RS_PasDeReponse,
                                      FrameParametresClientWsFed_RS_TelechargerMetadata}),
      FProfils(std::move(AProfils)),
      FLibellesProfils(std::move(ALibellesProfils))
{
  if (AFournisseur)
    (void)Supports(AFournisseur.get(), FFournisseur);
}

// The base is torn down while the provider is still held, since overrides such as Metadata reach
// it through FFournisseur.
void TFrameParametresClientWsFed::BeforeDestruction()
{
  TFrameParametresClientMetadata::BeforeDestruction();
  FFournisseur = nullptr;
}

void TFrameParametresClientWsFed::ConstruireFiche()
{
  TFrameParametresClientMetadata::ConstruireFiche();
  FpnlEntityIdForce = CreerPanneauNu(this, this, "pnlEntityIdForce", alNone);
  // The box is created even when the option is unavailable, because Charger and ValeursControles
  // use it without testing for null.
  FchkEntityIdForce = Creer<TVnCheckBox>(this);
  FchkEntityIdForce->SetName("chkEntityIdForce");
  FchkEntityIdForce->SetParent(FpnlEntityIdForce);
  // With no provider, or one that cannot force the identifier, LPossible is false: the box gets no
  // caption and its panel is hidden.
  const bool LPossible = FFournisseur && FFournisseur->EntityIdForcePossible();
  if (LPossible)
    FchkEntityIdForce->SetCaption(FrameParametresClientWsFed_RS_EntityIdForce);
  FpnlEntityIdForce->SetVisible(LPossible);
}

// Replaces the copy and refreshes the boxes. The text fields and the status are left to the
// callers, which set them after this call.
void TFrameParametresClientWsFed::Charger(const TypeParametresWsFed& AParametres)
{
  FParametres = AParametres;
  const TypeParamAuthWsFed& P = FParametres.ParamAuthWsFed;
  ChargerLoginDirect(P.LoginDirect, P.DirectToutLeTemps, P.DirectPasDeReponse);
  SetCocheSansClic(FchkEntityIdForce, FParametres.EstEntityIdForce);
}

void TFrameParametresClientWsFed::Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string&)
{
  DebuterInitialisation(ATitre, ACertificat);
  TypeParametresWsFed L;
  if (FFournisseur) {
    EditNomDelegation()->SetText(FFournisseur->GetNom());
    FFournisseur->GetParametres(L);
  }
  // The fields below are read from FParametres, so the copy has to be loaded first.
  Charger(L);
  EditUrlServeur()->SetText(FParametres.ParamAuthWsFed.URLMetadataServeur);
  edtUrlLogin()->SetText(FParametres.ParamAuthWsFed.UrlLogin);
  EditUrlService()->SetText(FParametres.UrlDeService);
  SetStatut(FParametres.ServeurContacte);
}

TypeParametresWsFed TFrameParametresClientWsFed::ValeursControles() const
{
  TypeParametresWsFed L = FParametres;
  // P refers to a part of L, so what is written through it ends up in the returned record. The
  // claims and the login address are not read from controls and keep the values of the copy.
  TypeParamAuthWsFed& P = L.ParamAuthWsFed;
  P.LoginDirect = chkLoginDirect()->GetChecked();
  P.DirectToutLeTemps = rbToutLeTemps()->GetChecked();
  P.DirectPasDeReponse = rbPasDeReponse()->GetChecked();
  P.URLMetadataServeur = EditUrlServeur()->GetText();
  L.Nom = EditNomDelegation()->GetText();
  L.UrlDeService = UrlServiceSaisie();
  // When the panel is hidden the user cannot change the box, so the flag loaded from the provider
  // is saved back unchanged.
  L.EstEntityIdForce = FchkEntityIdForce->GetChecked();
  return L;
}

bool TFrameParametresClientWsFed::Executer()
{
  const int LResultat = ShowModal();
  // Closed: a later answer has nothing to show.
  Desabonner();
  if (LResultat != mrOk)
    return false;
  const TypeParametresWsFed L = ValeursControles();
  // The name is given both through SetNom and inside the record. Without a provider nothing is
  // written, yet the method still returns true.
  if (FFournisseur) {
    FFournisseur->SetNom(L.Nom);
    FFournisseur->SetParametres(L);
  }
  return true;
}

IPtr<TAbonneVerificationMetadata> TFrameParametresClientWsFed::CreerAbonne(const TGUID& AIdAppel)
{
  // The subscriber is tied to this form and to one call identifier, which DemanderVerification
  // sends with the address so that the answer can be matched.
  return IPtr<TAbonneVerificationMetadata>(Creer<TAbonne>(AIdAppel, this));
}

void TFrameParametresClientWsFed::DemanderVerification(const TGUID& AIdAppel, const std::string& AUrl)
{
  if (FFournisseur)
    FFournisseur->VerifierUrlMetadata(AIdAppel, AUrl);
}

std::string TFrameParametresClientWsFed::Metadata() { return FFournisseur ? FFournisseur->GetMetadata() : std::string(); }

void TFrameParametresClientWsFed::SurErreurVerification(TypeStatutContactServeur AStatut) { SetStatut(AStatut); }

void TFrameParametresClientWsFed::SurReussiteVerification(const TypeParamAuthWsFed& AParam, TypeStatutContactServeur AStatut)
{
  // Only what the server read of the metadata: the rest is the administrator's.
  TypeParametresWsFed L = ValeursControles();
  // The other fields of AParam are ignored. For example, if LoginDirect is false in the answer
  // while the box is checked, L keeps true from the control and the box stays checked.
  L.ParamAuthWsFed.Claims = AParam.Claims;
  L.ParamAuthWsFed.UrlLogin = AParam.UrlLogin;
  Charger(L);
  EditUrlServeur()->SetText(FParametres.ParamAuthWsFed.URLMetadataServeur);
  edtUrlLogin()->SetText(FParametres.ParamAuthWsFed.UrlLogin);
  SetStatut(AStatut);
}

void TFrameParametresClientWsFed::btnParametresIdentificationClick(TObject*)
{
  TObjetPossede<TFicheAS_ConfigClientWsFed> LFiche(Creer<TFicheAS_ConfigClientWsFed>(GetOwner() ? GetOwner() : this));
  auto* LFrame = Creer<TFrameASConfigClientWsFed>(LFiche.get(), FProfils, FLibellesProfils);
  // The dialog receives the current control values, not just the stored copy, so its result can
  // replace the whole copy without losing them. On cancel the copy is untouched and the edits
  // remain in the controls.
  LFrame->Charger(ValeursControles());
  LFiche->SetFrame(LFrame);
  if (LFiche->ShowModal() == mrOk)
    FParametres = LFrame->Resultat();
}

TComponent* TFournisseurFrameParametresDelegationWsFedHlv::CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  IPtr<IFournisseurInformationWsFed> LWsFed;
  // A null provider or one of another kind gives no form, so the constructor receives a provider
  // that supports the interface.
  if (!AFournisseur || !Supports(AFournisseur.get(), LWsFed))
    return nullptr;
  IPtr<IInformationApplication> LApplication = ApplicationServeur();
  std::vector<TypeProfilUtilisateur> LProfils;
  std::vector<std::string> LLibelles;
  // Both lists grow in the same pass, so a profile and its label share the same index, as the
  // identification dialog needs.
  for (const TypeProfilGroupeDelegation& P : ProfilsGroupesWsFedHalvec()) {
    LProfils.push_back(P.Profil);
    LLibelles.push_back(P.Libelle);
  }
  return Creer<TFrameParametresClientWsFed>(nullptr, LApplication, FMonsieurFiche, IPtr<IInterface>(LWsFed),
                                            InvocateurServeur<INotifASIntegrationWsFed>(), std::move(LProfils), std::move(LLibelles), false,
                                            IdentifiantsAideWsFedHalvec(LApplication ? LApplication->GetProduit() : PVN_NONASSIGNE));
}
