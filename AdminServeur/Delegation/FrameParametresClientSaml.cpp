/*
 * Edits the settings of one SAML delegation on a working copy, FParametres, and hands them back to
 * the information provider when the dialog is validated. Initialiser loads the copy and the
 * controls from the provider, then Executer shows the form. While it is open, a metadata check
 * goes out through the provider under a call identifier, and its answer comes back through
 * TAbonne, which merges the claims read into the copy. The copy also holds values that no control
 * shows, so it is combined with the controls by ValeursControles before being changed or saved.
 */
#include "AdminServeur/Delegation/FrameParametresClientSaml.h"

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

class TFrameParametresClientSaml::TAbonne : public TAbonneVerificationMetadata, public INotifASIntegrationSaml
{
  VN_CLASSE(TFrameParametresClientSaml::TAbonne, TAbonneVerificationMetadata, INotifASIntegrationSaml)
public:
  using TAbonneVerificationMetadata::TAbonneVerificationMetadata;
  // The object has two bases, so the cast selects the notification one, the same interface for
  // which CreerFrame requests the invoker.
  IPtr<IInterface> CommeNotification() override { return IPtr<IInterface>(static_cast<INotifASIntegrationSaml*>(this)); }
  void SurErreurVerificationMetadata(const TGUID& AIdAppel, const std::string&, TypeStatutContactServeur AStatut) override
  {
    // An answer is applied only if the form is still found and TerminerVerification accepts its
    // identifier. The downcast holds because CreerAbonne passes this form and no other kind.
    if (auto* f = static_cast<TFrameParametresClientSaml*>(Forme(AIdAppel)); f && f->TerminerVerification(AIdAppel))
      f->SurErreurVerification(AStatut);
  }
  void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const std::string& AUrlLogin, const std::vector<TypeClaim>& AClaims,
                                       TypeStatutContactServeur AStatut) override
  {
    if (auto* f = static_cast<TFrameParametresClientSaml*>(Forme(AIdAppel)); f && f->TerminerVerification(AIdAppel))
      f->SurReussiteVerification(AUrlLogin, AClaims, AStatut);
  }
};

TFrameParametresClientSaml::TFrameParametresClientSaml(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication,
                                                       const IPtr<IInterface>& AMonsieurFiche, const IPtr<IInterface>& AFournisseur,
                                                       const IPtr<TObjInvocateurMultipleInterface>& AInvocateur, bool,
                                                       const TypeIdentifiantsAideDelegation& AAide)
    : TFrameParametresClientMetadata(AOwner, AApplication, AMonsieurFiche, AInvocateur, AAide,
                                     {"Saml", FrameParametresClientSaml_RS_HintIdentification, FrameParametresClientSaml_RS_UrlServeur,
                                      FrameParametresClientSaml_RS_UrlPublique_S, FrameParametresClientSaml_RS_ErreurContact,
                                      FrameParametresClientSaml_RS_LoginDirect_S, FrameParametresClientSaml_RS_PasDeReponse,
                                      FrameParametresClientSaml_RS_TelechargerMetadata})
{
  // Without a provider FFournisseur stays null, so the methods below test it before each call.
  if (AFournisseur)
    (void)Supports(AFournisseur.get(), FFournisseur);
}

void TFrameParametresClientSaml::BeforeDestruction()
{
  TFrameParametresClientMetadata::BeforeDestruction();
  FFournisseur = nullptr;
}

// Replaces the whole copy but refreshes only the status and the direct-login controls. The callers
// set the text fields themselves afterwards.
void TFrameParametresClientSaml::Charger(const TypeParametresSaml& AParametres)
{
  FParametres = AParametres;
  SetStatut(FParametres.ServeurContacte);
  ChargerLoginDirect(FParametres.LoginDirect, FParametres.DirectToutLeTemps, FParametres.DirectPasDeReponse);
}

void TFrameParametresClientSaml::Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string&)
{
  DebuterInitialisation(ATitre, ACertificat);
  // With no provider, this default record is what the form shows.
  TypeParametresSaml L;
  std::string LUrlLogin;
  if (FFournisseur) {
    EditNomDelegation()->SetText(FFournisseur->GetNom());
    FFournisseur->GetParametres(L);
    LUrlLogin = FFournisseur->GetUrlLogin();
  }
  Charger(L);
  EditUrlServeur()->SetText(FParametres.URLMetadataServeur);
  edtUrlLogin()->SetText(LUrlLogin);
  EditUrlService()->SetText(FParametres.UrlDeService);
}

TypeParametresSaml TFrameParametresClientSaml::ValeursControles() const
{
  // Starting from the copy keeps the claims, the unique identifier and the contact status, which
  // have no control read here. The name and the service address are added by Executer.
  TypeParametresSaml L = FParametres;
  L.LoginDirect = chkLoginDirect()->GetChecked();
  L.DirectToutLeTemps = rbToutLeTemps()->GetChecked();
  L.DirectPasDeReponse = rbPasDeReponse()->GetChecked();
  L.URLMetadataServeur = EditUrlServeur()->GetText();
  return L;
}

bool TFrameParametresClientSaml::Executer()
{
  const int LResultat = ShowModal();
  // Closed: a later answer has nothing to show.
  Desabonner();
  // Until this point the provider has received no edits, so closing without mrOk drops even the
  // claims brought by a successful check.
  if (LResultat != mrOk)
    return false;
  TypeParametresSaml L = ValeursControles();
  L.Nom = EditNomDelegation()->GetText();
  L.UrlDeService = UrlServiceSaisie();
  if (FFournisseur) {
    FFournisseur->SetNom(L.Nom);
    FFournisseur->SetParametres(L);
  }
  return true;
}

IPtr<TAbonneVerificationMetadata> TFrameParametresClientSaml::CreerAbonne(const TGUID& AIdAppel)
{
  return IPtr<TAbonneVerificationMetadata>(Creer<TAbonne>(AIdAppel, this));
}

void TFrameParametresClientSaml::DemanderVerification(const TGUID& AIdAppel, const std::string& AUrl)
{
  if (FFournisseur)
    FFournisseur->VerifierUrlMetadata(AIdAppel, AUrl);
}

std::string TFrameParametresClientSaml::Metadata() { return FFournisseur ? FFournisseur->GetMetadata() : std::string(); }

// The working copy is not touched: claims from an earlier successful check remain.
void TFrameParametresClientSaml::SurErreurVerification(TypeStatutContactServeur AStatut) { SetStatut(AStatut); }

void TFrameParametresClientSaml::SurReussiteVerification(const std::string& AUrlLogin, const std::vector<TypeClaim>& AClaims,
                                                         TypeStatutContactServeur AStatut)
{
  // The controls are read first because Charger overwrites the copy and resets the boxes. If the
  // stored metadata address is A and the user has typed B, L carries B and the field shows B
  // again.
  TypeParametresSaml L = ValeursControles();
  L.Claims = AClaims;
  L.ServeurContacte = AStatut;
  Charger(L);
  EditUrlServeur()->SetText(FParametres.URLMetadataServeur);
  edtUrlLogin()->SetText(AUrlLogin);
}

void TFrameParametresClientSaml::btnParametresIdentificationClick(TObject*)
{
  // Brings the copy up to date before the dialog. Cancelling keeps these values and leaves the
  // unique identifier as it was.
  FParametres = ValeursControles();
  TObjetPossede<TFicheAS_ConfigClientSaml> LFiche(Creer<TFicheAS_ConfigClientSaml>(GetOwner() ? GetOwner() : this));
  // The frame is owned by the dialog, so its result is read before LFiche goes out of scope.
  auto* LFrame = Creer<TFrameASConfigClientSaml>(LFiche.get());
  LFrame->Charger(FParametres.Claims, FParametres.IdentifiantUnique);
  LFiche->SetFrame(LFrame);
  if (LFiche->ShowModal() == mrOk)
    FParametres.IdentifiantUnique = LFrame->Resultat();
}

TComponent* TFournisseurFrameParametresDelegationSamlHlv::CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  IPtr<IFournisseurInformationSaml> LSaml;
  // The interface is checked here because the constructor reports nothing when it is not
  // supported.
  if (!AFournisseur || !Supports(AFournisseur.get(), LSaml))
    return nullptr;
  IPtr<IInformationApplication> LApplication = ApplicationServeur();
  // The form is created without an owner, in which case its identification dialog takes the form
  // itself as owner. Without an application, the help identifiers are chosen for PVN_NONASSIGNE.
  return Creer<TFrameParametresClientSaml>(nullptr, LApplication, FMonsieurFiche, IPtr<IInterface>(LSaml),
                                           InvocateurServeur<INotifASIntegrationSaml>(), false,
                                           IdentifiantsAideSamlHalvec(LApplication ? LApplication->GetProduit() : PVN_NONASSIGNE));
}
