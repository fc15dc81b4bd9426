// The certificate dialogs on the headless window back end: the whole-or-nothing import behind the
// wizard, the wizard driven as a user drives it (typed file and password, Importer, Annuler), the
// lines of the certificate view, the selection (nil on cancel) and the registration.
#include "AdminServeur/Application/DialoguesCertificats.h"

#include <openssl/pem.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Application/CertificatsEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
using namespace certificats_essai;

// A store whose Ajouter fails from the given call on, to see an import fail half way.
class TMagasinDefaillant : public TObjetInterfacable, public IMagasinCertificats
{
  VN_CLASSE(TMagasinDefaillant, TObjetInterfacable, IMagasinCertificats)
public:
  // AEchecA counts from 1: 2 lets the first certificate through and fails on the second.
  TMagasinDefaillant(IPtr<IMagasinCertificats> AReel, int AEchecA) : FReel(std::move(AReel)), FEchecA(AEchecA) {}
  std::string Dossier() override { return FReel->Dossier(); }
  std::vector<IPtr<ICertificat>> Certificats() override { return FReel->Certificats(); }
  IPtr<ICertificat> Ajouter(const IPtr<ICertificat>& C, std::string_view ASddl) override
  {
    // Only the call whose rank equals FEchecA throws. The calls before it really write to the
    // wrapped store, so an import that fails at 2 has something to undo.
    if (++FAjouts == FEchecA)
      throw Exception("disque plein");
    return FReel->Ajouter(C, ASddl);
  }
  // Removal goes straight to the real store, so an import undoing its work through this wrapper
  // changes the actual folder.
  void Retirer(const IPtr<ICertificat>& C) override { FReel->Retirer(C); }
  IPtr<ICertificat> ChercherParEmpreinte(const std::vector<uint8_t>& E) override { return FReel->ChercherParEmpreinte(E); }
  IPtr<ICertificat> ChercherParSujet(std::string_view T) override { return FReel->ChercherParSujet(T); }
  IPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(std::string_view E, const std::vector<uint8_t>& N) override
  {
    return FReel->ChercherParEmetteurEtNumeroSerie(E, N);
  }

private:
  IPtr<IMagasinCertificats> FReel;
  int FEchecA;
  int FAjouts = 0;
};

// Sorts the names so that the expectations don't depend on the order in which the store lists its
// certificates. The comparison is by bytes, which puts "Autorite..." before "serveur.test".
std::vector<std::string> Sujets(const IPtr<IMagasinCertificats>& AMagasin)
{
  std::vector<std::string> LRes;
  for (const IPtr<ICertificat>& C : AMagasin->Certificats())
    LRes.push_back(C->NomSujet(CFormatNomSimple));
  std::sort(LRes.begin(), LRes.end());
  return LRes;
}

// Writes one file per kind of input before each test: complete, without password, cut short, empty
// and unreadable. The tests then differ only in the file, password and store they hand to the
// import.
class ImportCertificatsEntier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FAutorite = pki::Autorite();
    pki::TDemande D;
    // The server certificate is issued by the authority, and the request takes a plain pointer to
    // it; FAutorite keeps the authority alive meanwhile.
    D.Emetteur = FAutorite.get();
    FServeur = pki::Certificat(D);
    // Carries the authority along with the server certificate, so importing this file adds two
    // certificates.
    FPfx = Ecrire("serveur.pfx", pki::Pfx(*FServeur, "secret", "Serveur", {FAutorite.get()}));
    FPem = Ecrire("autorite.pem", Pem(*FAutorite));
    FDer = Ecrire("autorite.cer", FAutorite->Encoder());
    // No authority is passed here, so this file yields a single certificate.
    FPfxSansMotDePasse = Ecrire("libre.pfx", pki::Pfx(*FServeur, "", "Serveur"));
    std::vector<uint8_t> LTronque = pki::Pfx(*FServeur, "secret", "Serveur");
    // Half of a valid PKCS#12: the password is right but the structure can't be read, which has to
    // give another message than a wrong password.
    LTronque.resize(LTronque.size() / 2);
    FPfxTronque = Ecrire("tronque.pfx", LTronque);
    FVide = Ecrire("vide.pem", {});
    const std::string LTexte = "ceci n'est pas un certificat";
    FIllisible = Ecrire("texte.pem", std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
  }
  std::string Ecrire(const std::string& ANom, const std::vector<uint8_t>& AOctets)
  {
    std::string LChemin = FDossiers.Racine() + "/" + ANom;
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when its path is returned.
    std::ofstream(LChemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
    return LChemin;
  }
  pki::TDossiersMagasins FDossiers;
  IPtr<ICertificat> FAutorite, FServeur;
  std::string FPfx, FPfxSansMotDePasse, FPfxTronque, FPem, FDer, FVide, FIllisible;
};

TEST_F(ImportCertificatsEntier, FichiersEtMotsDePasse)
{
  struct TCas
  {
    std::string Fichier;
    const char* MotDePasse;  // nullptr: none typed
    bool Reussi;
    std::vector<std::string> Sujets;  // of the store afterwards
    std::string Message;  // its beginning
  };
  const TCas LCas[] = {
    {FPfx, "secret", true, {"Autorite de test, Varneth, FR", "serveur.test"}, ""},
    {FPfx, "Secret", false, {}, "Le mot de passe ne permet pas d'ouvrir le fichier « " + FPfx + " »."},
    {FPfx, nullptr, false, {}, "Le mot de passe ne permet pas d'ouvrir le fichier « " + FPfx + " »."},
    {FPfxSansMotDePasse, nullptr, true, {"serveur.test"}, ""},
    {FPfxSansMotDePasse, "secret", false, {}, "Le mot de passe ne permet pas d'ouvrir le fichier « " + FPfxSansMotDePasse + " »."},
    {FPfxTronque, "secret", false, {}, "Le fichier « " + FPfxTronque + " » ne contient aucun certificat lisible : "},
    // A password given with a PEM or DER file is not asked for and does no harm.
    {FPem, nullptr, true, {"Autorite de test, Varneth, FR"}, ""},
    {FDer, "inutile", true, {"Autorite de test, Varneth, FR"}, ""},
    {FDossiers.Racine() + "/absent.pfx", "secret", false, {}, "Le fichier « " + FDossiers.Racine() + "/absent.pfx » ne peut pas être lu."},
    {FVide, nullptr, false, {}, "Le fichier « " + FVide + " » ne peut pas être lu."},
    {FIllisible, nullptr, false, {}, "Le fichier « " + FIllisible + " » ne contient aucun certificat lisible : "},
    // A folder is no file.
    {FDossiers.Racine(), nullptr, false, {}, "Le fichier « " + FDossiers.Racine() + " » ne peut pas être lu."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Fichier + "/" + (C.MotDePasse ? C.MotDePasse : "-"));
    // The cases share one folder on disk, so each begins by emptying the store the previous one
    // may have filled.
    IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats("MY", true);
    // Certificats() returns a vector by value, so removing from the store does not disturb the
    // loop.
    for (const IPtr<ICertificat>& X : LMagasin->Certificats())
      LMagasin->Retirer(X);
    TypeMotDePasseOffusque LMotDePasse;
    // For a null password the object stays as constructed, which stands for a field where nothing
    // was typed.
    if (C.MotDePasse)
      LMotDePasse.AffecterValeur(C.MotDePasse);
    std::vector<IPtr<ICertificat>> LImportes;
    std::string LMessage;
    EXPECT_EQ(C.Reussi, TryImporterFichierCertificatsEntier(C.Fichier, LMotDePasse, LMagasin, LImportes, LMessage));
    // Compares only the beginning, because messages ending in " : " go on with a detail that the
    // table leaves out. An empty expectation would match any text here, so the next check requires
    // that a success leaves no message at all.
    EXPECT_EQ(C.Message, LMessage.substr(0, C.Message.size()));
    EXPECT_EQ(C.Reussi, LMessage.empty());
    EXPECT_EQ(C.Sujets.size(), LImportes.size());
    // Opens the store anew instead of asking LMagasin, so the names come from what was written and
    // not from the object that did the import.
    EXPECT_EQ(C.Sujets, Sujets(OuvrirMagasinCertificats("MY", true))) << "read back from the folder";
  }
}

TEST_F(ImportCertificatsEntier, LaCleDuPkcs12VaAuMagasin)
{
  IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats("MY", true);
  std::vector<IPtr<ICertificat>> LImportes;
  std::string LMessage;
  ASSERT_TRUE(TryImporterFichierCertificatsEntier(FPfx, TypeMotDePasseOffusque::Create("secret"), LMagasin, LImportes, LMessage));
  // Looks the certificate up by its SHA-1 thumbprint in a newly opened store, which shows that the
  // private key was stored with it and not merely held in memory.
  IPtr<ICertificat> LRelu = OuvrirMagasinCertificats("MY", true)->ChercherParEmpreinte(FServeur->Empreinte(HandleAlgoSha1));
  ASSERT_TRUE(LRelu);
  EXPECT_TRUE(LRelu->APourClePrivee());
  EXPECT_TRUE(std::filesystem::exists(DossierMagasinsCertificats(true) + "/MY")) << "the machine's store, not the user's";
  EXPECT_FALSE(std::filesystem::exists(DossierMagasinsCertificats(false) + "/MY"));
}

// Builds a PEM file holding the certificate followed by its private key, as server files often do,
// and expects the key to be attached to the imported certificate.
TEST_F(ImportCertificatsEntier, LaCleDUnPemVaAuMagasin)
{
  std::vector<uint8_t> LOctets = Pem(*FServeur);
  BIO* LBio = BIO_new(BIO_s_mem());
  // The null cipher writes the key unencrypted, so the import below needs no password.
  PEM_write_bio_PrivateKey(LBio, FServeur->ClePrivee(), nullptr, nullptr, 0, nullptr, nullptr);
  char* LDonnees = nullptr;
  // LDonnees points into the buffer owned by the BIO; the bytes have to be copied before BIO_free
  // releases it.
  long n = BIO_get_mem_data(LBio, &LDonnees);
  LOctets.insert(LOctets.end(), LDonnees, LDonnees + n);
  BIO_free(LBio);
  const std::string LFichier = Ecrire("serveur.pem", LOctets);
  std::vector<IPtr<ICertificat>> LImportes;
  std::string LMessage;
  ASSERT_TRUE(
    TryImporterFichierCertificatsEntier(LFichier, TypeMotDePasseOffusque{}, OuvrirMagasinCertificats("MY", true), LImportes, LMessage))
    << LMessage;
  IPtr<ICertificat> LRelu = OuvrirMagasinCertificats("MY", true)->ChercherParEmpreinte(FServeur->Empreinte(HandleAlgoSha1));
  ASSERT_TRUE(LRelu);
  EXPECT_TRUE(LRelu->APourClePrivee());
}

TEST_F(ImportCertificatsEntier, UnEchecEnCoursNeLaisseRien)
{
  struct TCas
  {
    int EchecA;  // the Ajouter that fails
    bool AutoriteDejaLa;  // the store already holds the authority, which the file holds too
  };
  // The file holds two certificates, so the failure comes either before anything is written or
  // between the two. With the authority already present, undoing the import must leave that
  // earlier copy in place.
  const TCas LCas[] = {{1, false}, {2, false}, {2, true}, {1, true}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.EchecA) + (C.AutoriteDejaLa ? "/déjà là" : ""));
    IPtr<IMagasinCertificats> LReel = OuvrirMagasinCertificats("MY", true);
    for (const IPtr<ICertificat>& X : LReel->Certificats())
      LReel->Retirer(X);
    // Added through the real store: going through the failing one would use up a call and shift
    // the rank of the failure.
    if (C.AutoriteDejaLa)
      (void)LReel->Ajouter(FAutorite, "");
    IPtr<IMagasinCertificats> LDefaillant(Creer<TMagasinDefaillant>(LReel, C.EchecA));
    std::vector<IPtr<ICertificat>> LImportes;
    std::string LMessage;
    EXPECT_FALSE(TryImporterFichierCertificatsEntier(FPfx, TypeMotDePasseOffusque::Create("secret"), LDefaillant, LImportes, LMessage));
    EXPECT_EQ("L'import a échoué, aucun certificat n'a été importé : disque plein", LMessage);
    // Certificates added before the failure must not be reported either: the list comes back empty
    // even when the first Ajouter succeeded.
    EXPECT_TRUE(LImportes.empty());
    EXPECT_EQ(C.AutoriteDejaLa ? std::vector<std::string>{"Autorite de test, Varneth, FR"} : std::vector<std::string>{},
              Sujets(OuvrirMagasinCertificats("MY", true)))
      << "what the store held stays, nothing else";
  }
}

// ---------------------------------------------------------------------------------------------

class DialoguesCertificatsFiche : public FichePrincipaleEssai
{
protected:
  // The injected text names no control, so the edit must have the focus first; the messages are
  // then processed so that the text has arrived before the caller looks at the field. A failed
  // ASSERT leaves this helper only, not the calling test.
  static void Taper(TWinControl* AEdit, const std::string& ATexte)
  {
    ASSERT_TRUE(AEdit->ParentForm()->FocusControl(AEdit));
    InjecterTexte(ATexte);
    Application->ProcessMessages();
  }
  pki::TDossiersMagasins FDossiers;
};

// Runs the wizard once per row. The lambda handed to PendantDialogueModal plays the user while the
// modal call further down is blocked, and the store is read again once the dialog has closed.
TEST_F(DialoguesCertificatsFiche, AssistantImport)
{
  IPtr<ICertificat> LAutorite = pki::Autorite();
  pki::TDemande D;
  D.Emetteur = LAutorite.get();
  IPtr<ICertificat> LServeur = pki::Certificat(D);
  const std::string LPfx = FDossiers.Racine() + "/serveur.p12";
  {
    std::vector<uint8_t> LOctets = pki::Pfx(*LServeur, "secret", "Serveur", {LAutorite.get()});
    std::ofstream(LPfx, std::ios::binary)
      .write(reinterpret_cast<const char*>(LOctets.data()), static_cast<std::streamsize>(LOctets.size()));
  }
  enum TFin { finAnnuler, finEchap, finImporter };
  struct TCas
  {
    // An empty list closes the dialog without any attempt at importing.
    std::vector<const char*> MotsDePasse;  // one attempt each, then the end
    TFin Fin;
    size_t NombreRelu;
    std::string Erreur;  // shown after the last attempt
  };
  const std::string LMauvais = "Le mot de passe ne permet pas d'ouvrir le fichier « " + LPfx + " ».";
  const TCas LCas[] = {
    {{}, finAnnuler, 0, ""},
    {{}, finEchap, 0, ""},
    // A wrong password keeps the dialog open, with its message; the right one then imports.
    {{"faux"}, finAnnuler, 0, LMauvais},
    {{"faux", "secret"}, finImporter, 2, ""},
    {{"secret"}, finImporter, 2, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.MotsDePasse.size()) + "/" + std::to_string(C.Fin));
    IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats("MY", false);
    // Starts from an empty user store, so the count read back at the end comes from this row
    // alone.
    for (const IPtr<ICertificat>& X : LMagasin->Certificats())
      LMagasin->Retirer(X);
    // Must be set up before AssistantImportCertificat is called, since that call does not return
    // until the dialog closes.
    PendantDialogueModal<TFicheAssistantImportCertificat>([&](TFicheAssistantImportCertificat* f) {
      EXPECT_EQ("Certificats du serveur", f->GetCaption());
      EXPECT_EQ("Les certificats seront placés dans le magasin « MY » de l'utilisateur.", f->LabelDestination()->GetCaption());
      EXPECT_EQ(u'•', f->EditMotDePasse()->GetPasswordChar());
      EXPECT_FALSE(f->BtnImporter()->GetEnabled()) << "no file yet";
      Taper(f->EditFichier(), LPfx);
      EXPECT_TRUE(f->BtnImporter()->GetEnabled());
      for (const char* M : C.MotsDePasse) {
        Taper(f->EditMotDePasse(), M);
        // Submits each password except the right one of an importing row, which is only typed here
        // and submitted in the switch below. For "faux" then "secret", the loop clicks once and is
        // refused, then the switch clicks and succeeds.
        if (std::string(M) != "secret" || C.Fin != finImporter) {
          Cliquer(f->BtnImporter());
          // mrNone means that the modal loop goes on: a refusal must not close the dialog.
          EXPECT_EQ(mrNone, f->GetModalResult());
          EXPECT_EQ(LMauvais, f->LabelErreur()->GetCaption());
          EXPECT_EQ(0u, OuvrirMagasinCertificats("MY", false)->Certificats().size()) << "the store untouched";
        }
        // After a refusal the field is emptied; only "secret", typed but not yet submitted, may
        // still be there.
        EXPECT_TRUE(std::string(M) == "secret" || f->EditMotDePasse()->GetText().empty()) << "the secret not kept";
      }
      switch (C.Fin) {
        case finAnnuler: Cliquer(f->BtnAnnuler()); break;
        case finEchap:
          InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
          InjecterTouche(WM_KEYUP, VK_ESCAPE);
          break;
        case finImporter:
          // The imported list and the empty password field are read here, while the form still
          // exists.
          Cliquer(f->BtnImporter());
          EXPECT_EQ(mrOk, f->GetModalResult());
          EXPECT_TRUE(f->EditMotDePasse()->GetText().empty());
          EXPECT_EQ(2u, f->Importes().size());
          EXPECT_EQ("", f->LabelErreur()->GetCaption()) << "an earlier refusal no longer shows";
          break;
      }
      // Only the row that ends on a refusal expects a text; the message must still be there after
      // the click on Annuler.
      if (!C.Erreur.empty()) {
        EXPECT_EQ(C.Erreur, f->LabelErreur()->GetCaption());
      }
    });
    IPtr<IDialoguesCertificats> LDialogues(Creer<TDialoguesCertificats>());
    LDialogues->AssistantImportCertificat(nullptr, "Certificats du serveur", LMagasin, false);
    // Two certificates come from one file: the server's and the authority's.
    EXPECT_EQ(C.NombreRelu, OuvrirMagasinCertificats("MY", false)->Certificats().size());
    EXPECT_FALSE(std::filesystem::exists(DossierMagasinsCertificats(true) + "/MY")) << "the destination is the one given";
  }
}

// The file chooser of the machine, played by the test: it records the request and answers its choice.
class TDialoguesFichiersEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesFichiersEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    // Recorded before the answer is chosen, so a cancelled request counts as well.
    Demandes.push_back(ADemande);
    // An empty Choix plays the user cancelling: false is returned and AChoix is left as it was.
    if (Choix.empty())
      return false;
    AChoix = {Choix};
    return true;
  }
  std::vector<TypeDemandeDialogueFichiers> Demandes;
  std::string Choix;
};

TEST_F(DialoguesCertificatsFiche, ParcourirChoisitLeFichier)
{
  IPtr<TDialoguesFichiersEssai> LChoix(Creer<TDialoguesFichiersEssai>());
  // Registered before the click, so that the form finds this chooser; the test removes it again at
  // the end, as the registry outlives the test.
  TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                      IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(LChoix.get())));
  // The form is created without being shown modally, so its click handler can be called directly
  // and its fields read in between.
  TObjetPossede<TFicheAssistantImportCertificat> LFiche =
    CreerPossede<TFicheAssistantImportCertificat>(FFiche, "Import de certificats", CreerMagasinMemoire({}), "MY", true);
  LFiche->EditFichier()->SetText("/srv/certificats/ancien.pem");
  // Cancelled: the path typed stays.
  LFiche->BtnParcourirClick(nullptr);
  EXPECT_EQ(LFiche->EditFichier()->GetText(), "/srv/certificats/ancien.pem");
  LChoix->Choix = "/srv/certificats/serveur.p12";
  LFiche->BtnParcourirClick(nullptr);
  EXPECT_EQ(LFiche->EditFichier()->GetText(), "/srv/certificats/serveur.p12");
  EXPECT_TRUE(LFiche->BtnImporter()->GetEnabled());
  // One request for the cancelled call and one for the accepted call.
  ASSERT_EQ(LChoix->Demandes.size(), 2u);
  EXPECT_EQ(LChoix->Demandes[0].Genre, gdfOuvrir);
  // rfind with position 0 tests for a prefix: the chooser must open in the folder of the path
  // already typed, here that of ancien.pem.
  EXPECT_EQ(LChoix->Demandes[0].RepertoireDefaut.rfind("/srv/certificats", 0), 0u) << LChoix->Demandes[0].RepertoireDefaut;
  EXPECT_EQ(LChoix->Demandes[0].Titre, "Fichier de certificats à importer");
  ASSERT_FALSE(LChoix->Demandes[0].TypesFichier.empty());
  EXPECT_EQ(LChoix->Demandes[0].TypesFichier[0].Masque, "*.pem;*.crt;*.cer;*.der;*.pfx;*.p12");
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID);
}

// Goes through the ways of ending the selection, on a store of two certificates and on an empty
// one. Validating or double-clicking gives the chosen certificate back; Annuler and Escape give
// nil even when a line was chosen.
TEST_F(DialoguesCertificatsFiche, Selection)
{
  IPtr<ICertificat> LAutorite = pki::Autorite();
  pki::TDemande D;
  D.Emetteur = LAutorite.get();
  IPtr<ICertificat> LServeur = pki::Certificat(D);
  IPtr<IMagasinCertificats> LPlein = CreerMagasinMemoire({LAutorite, LServeur});
  IPtr<IMagasinCertificats> LVide = CreerMagasinMemoire({});
  enum TFin { finAnnuler, finEchap, finValider, finDoubleClic };
  struct TCas
  {
    bool Vide;
    int Index;  // chosen before the end; -1: left as shown
    TFin Fin;
    int Attendu;  // index of the certificate given back; -1: nil
  };
  // The first row touches nothing before validating and expects index 0, so the first line has to
  // be selected when the dialog opens.
  const TCas LCas[] = {
    {false, -1, finValider, 0},   {false, 1, finValider, 1},  {false, 1, finAnnuler, -1}, {false, 1, finEchap, -1},
    {false, 1, finDoubleClic, 1}, {true, -1, finValider, -1}, {true, -1, finAnnuler, -1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Vide) + "/" + std::to_string(C.Index) + "/" + std::to_string(C.Fin));
    IPtr<IMagasinCertificats> LMagasin = C.Vide ? LVide : LPlein;
    // Index and Attendu refer to this order, which the list in the dialog is expected to follow.
    std::vector<IPtr<ICertificat>> LOrdre = LMagasin->Certificats();
    PendantDialogueModal<TFicheSelectionCertificat>([&](TFicheSelectionCertificat* f) {
      EXPECT_EQ("Sélection d'un certificat", f->GetCaption());
      EXPECT_EQ(C.Vide ? "Ce magasin ne contient aucun certificat." : "Sélectionnez un certificat :", f->LabelIntroduction()->GetCaption());
      EXPECT_EQ(LOrdre.size(), static_cast<size_t>(f->Liste()->Count()));
      EXPECT_EQ(!C.Vide, f->BtnValider()->GetEnabled());
      EXPECT_EQ(!C.Vide, f->BtnAfficher()->GetEnabled());
      if (C.Index >= 0)
        f->Liste()->SetItemIndex(C.Index);
      switch (C.Fin) {
        case finAnnuler: Cliquer(f->BtnAnnuler()); break;
        case finEchap:
          InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
          InjecterTouche(WM_KEYUP, VK_ESCAPE);
          break;
        case finValider:
          InjecterTouche(WM_KEYDOWN, VK_RETURN);
          InjecterTouche(WM_KEYUP, VK_RETURN);
          break;
        case finDoubleClic: {
          // The one double-click row has Index 1, so ItemRect gets a real line here and not -1.
          const TRect R = f->Liste()->ItemRect(C.Index);
          const TPoint P = f->Liste()->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
          // A double click reaches a window as press, release, double-click, release; the whole
          // sequence is sent, at the centre of the line.
          InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
          InjecterSouris(WM_LBUTTONUP, P);
          InjecterSouris(WM_LBUTTONDBLCLK, P, MK_LBUTTON);
          InjecterSouris(WM_LBUTTONUP, P);
          break;
        }
      }
      // Lets the injected keys and clicks take effect while the driver still has the dialog in
      // hand.
      Application->ProcessMessages();
    });
    IPtr<IDialoguesCertificats> LDialogues(Creer<TDialoguesCertificats>());
    IPtr<ICertificat> LChoix = LDialogues->SelectionnerCertificatDansMagasin(LMagasin, nullptr);
    if (C.Attendu < 0)
      EXPECT_EQ(nullptr, LChoix.get());
    else {
      ASSERT_NE(nullptr, LChoix.get());
      // Compared by thumbprint, so the test does not require the same object to be given back.
      EXPECT_EQ(LOrdre[static_cast<size_t>(C.Attendu)]->Empreinte(HandleAlgoSha1), LChoix->Empreinte(HandleAlgoSha1));
    }
  }
}

// Opens the certificate view from within the selection, two modal dialogs deep, then checks that
// the selection can still be validated.
TEST_F(DialoguesCertificatsFiche, AfficherLeCertificatChoisi)
{
  IPtr<ICertificat> LFixe = CertificatFixe();
  IPtr<ICertificat> LAutorite = pki::Autorite();
  IPtr<IMagasinCertificats> LMagasin = CreerMagasinMemoire({LAutorite, LFixe});
  const std::vector<IPtr<ICertificat>> LOrdre = LMagasin->Certificats();
  // Both lines are tried: with one alone, a view that ignored the selection could pass.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    std::string LSujetVu;
    bool LSelectionOuverte = false;
    PendantDialogueModal<TFicheSelectionCertificat>([&](TFicheSelectionCertificat* f) {
      f->Liste()->SetItemIndex(i);
      // The driver of the inner dialog has to be in place before Afficher is clicked, because that
      // click blocks until the view is closed.
      PendantDialogueModal<TFicheVueCertificat>([&](TFicheVueCertificat* v) {
        // The first line of the view holds the subject; its text is copied out because the view is
        // gone by the time it is compared.
        LSujetVu = v->Lignes().at(0).second->GetCaption();
        Cliquer(v->BtnFermer());
      });
      Cliquer(f->BtnAfficher());
      // Back from the view, the selection is still open and still answers.
      LSelectionOuverte = f->GetModalResult() == mrNone;
      Cliquer(f->BtnValider());
    });
    IPtr<IDialoguesCertificats> LDialogues(Creer<TDialoguesCertificats>());
    IPtr<ICertificat> LChoix = LDialogues->SelectionnerCertificatDansMagasin(LMagasin, nullptr);
    EXPECT_EQ(LOrdre[static_cast<size_t>(i)]->NomSujet(CFormatNomX500), LSujetVu);
    EXPECT_TRUE(LSelectionOuverte);
    ASSERT_NE(nullptr, LChoix.get());
    EXPECT_EQ(LOrdre[static_cast<size_t>(i)]->Empreinte(HandleAlgoSha1), LChoix->Empreinte(HandleAlgoSha1));
  }
}

TEST_F(DialoguesCertificatsFiche, VueEnLectureSeule)
{
  IPtr<ICertificat> C = CertificatFixe();
  // The expected lines in display order. An empty value, as for the friendly name, still has its
  // line. The SHA-256 thumbprint is worked out from the certificate, the other values are written
  // out.
  const std::vector<std::pair<std::string, std::string>> LAttendu = {
    {"Délivré à", "CN=serveur.lycee.test, O=Lycee Jean Moulin, C=FR"},
    {"Délivré par", "CN=serveur.lycee.test, O=Lycee Jean Moulin, C=FR"},
    {"Nom convivial", ""},
    {"Valide à partir du", "20/12/2026 01:14:02 (UTC)"},
    {"Valide jusqu'au", "17/12/2036 01:14:02 (UTC)"},
    {"Numéro de série", "1A2B3C4D5E"},
    {"Empreinte SHA-1", "2AB1C20C0B549AA475109C7DCD53FDD04C14A68C"},
    {"Empreinte SHA-256", TableauOctetsEnHexa(C->Empreinte(HandleAlgoSha256), true)},
    {"Utilisation de la clé", "Signature numérique, Chiffrement de clé"},
    {"Utilisation avancée", "Authentification du serveur, Authentification du client"},
    {"Noms DNS", "serveur.lycee.test, admin.lycee.test"},
    {"Clé privée", "Non"},
  };
  EXPECT_EQ(LAttendu, LignesVueCertificat(*C));
  // Index 7 is the SHA-256 line: 32 bytes in hexadecimal make 64 characters. This pins the length
  // of a value that the table computes instead of spelling out.
  EXPECT_EQ(64u, LAttendu[7].second.size());
  // The one-line form used in lists shortens the names and keeps the expiry date without its time.
  EXPECT_EQ("serveur.lycee.test — délivré par serveur.lycee.test — expire le 17/12/2036", ElementSelectionCertificat(*C));

  PendantDialogueModal<TFicheVueCertificat>([&](TFicheVueCertificat* f) {
    EXPECT_EQ("Certificat", f->GetCaption());
    ASSERT_EQ(LAttendu.size(), f->Lignes().size());
    for (size_t i = 0; i < LAttendu.size(); ++i) {
      EXPECT_EQ(LAttendu[i].first + " :", f->Lignes()[i].first->GetCaption());
      EXPECT_EQ(LAttendu[i].second, f->Lignes()[i].second->GetCaption());
      // Each value stands to the right of its label, and each line begins at or below the bottom
      // of the one before, so nothing overlaps.
      EXPECT_GT(f->Lignes()[i].second->GetLeft(), f->Lignes()[i].first->GetLeft());
      if (i > 0) {
        EXPECT_GE(f->Lignes()[i].first->GetTop(), f->Lignes()[i - 1].first->GetTop() + f->Lignes()[i - 1].first->GetHeight());
      }
    }
    // The difference of the two screen origins gives the top of the button within the form,
    // whatever container holds it. The added 1 lets the last line end exactly there: a bottom of
    // 300 passes for a button at 300.
    EXPECT_LT(f->Lignes().back().first->GetTop() + f->Lignes().back().first->GetHeight(),
              f->BtnFermer()->ClientToScreen({0, 0}).Y - f->ClientToScreen({0, 0}).Y + 1);
    EXPECT_EQ("&Fermer", f->BtnFermer()->GetCaption());
    Cliquer(f->BtnFermer());
    // The view has nothing to confirm, so closing it counts as cancelling.
    EXPECT_EQ(mrCancel, f->GetModalResult());
  });
  IPtr<IDialoguesCertificats> LDialogues(Creer<TDialoguesCertificats>());
  LDialogues->AfficherCertificat(C, nullptr);
  // Nothing to show, nothing shown (no dialog would then be found by the driver).
  LDialogues->AfficherCertificat(nullptr, nullptr);
}

// The registry is shared by the whole process: the test requires the service to be absent at
// first, and ends by removing what it registered, which leaves the registry as it was found.
TEST(DialoguesCertificats, InscritsAuDemarrage)
{
  ASSERT_EQ(nullptr, TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true).get());
  InscrireDialoguesCertificats();
  EXPECT_NE(nullptr, TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true).get());
  RetirerDialoguesCertificats();
  EXPECT_EQ(nullptr, TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true).get());
}
}  // namespace
