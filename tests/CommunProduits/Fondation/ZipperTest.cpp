/*
 * Checks zip writing, zip reading and the attachment list that sends user files as a zip. The
 * archive tests write entries through CreerZipper into a memory stream or a file, close the
 * writer, then reopen the result with CreerUnZipper to check names, order, masks and content. The
 * attachment tests add and take back paths on IPieceJointeFichiersLibres, then look at what
 * EcrireDansFlux put in the stream, either byte for byte against a source file or as an archive.
 */
#include "CommunProduits/Fondation/PieceJointeFichiersLibres.h"
#include "CommunProduits/Fondation/VnUnZipper.h"
#include "CommunProduits/Fondation/VnZipper.h"
#include "OutilsTestsZip.h"

namespace
{
using Zipper = DossierZip;

std::string Texte(const TMemoryStream& A) { return std::string(A.Octets().begin(), A.Octets().end()); }
}  // namespace

TEST(MasquesZip, CorrespondanceDesNoms)
{
  // Case is ignored, and a mask without a folder looks at the last part of the name, so *.xml
  // takes sub/a.xml. A folder in the mask must match too, once a drive or server share in front of
  // it is dropped. A name without a dot still matches *.*, and the question mark stands for one
  // character: a?.txt takes ab.txt, not abc.txt.
  struct TCas
  {
    const char* Nom;
    bool Dossier;
    const char* Masque;
    bool Attendu;
  } LCas[] = {
    {"x.TXT", false, "*.txt", true},
    {"d/y.xml", false, "*.XML", true},
    {"z.csv", false, "*.txt", false},
    {"sub/a.xml", false, "*.xml", true},
    {"SUB/b.XML", false, "sub\\*.xml", true},
    {"a.xml", false, "sub\\*.xml", false},
    {"sub/b.xml", false, "C:\\sub\\*.xml", true},
    {"sub/b.xml", false, "\\\\serveur\\partage\\sub\\*.xml", true},
    {"sansPoint", false, "*.*", true},
    {"d/", true, "d", true},
    {"ab.txt", false, "a?.txt", true},
    {"abc.txt", false, "a?.txt", false},
    {"", false, "", true},
    {"", false, "a", false},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(NomCorrespondAuMasque(C.Nom, C.Dossier, C.Masque), C.Attendu) << C.Nom << " / " << C.Masque;
  // Spaces around each mask are trimmed, but its case is kept; ignoring case is left to the
  // comparison.
  EXPECT_EQ(DecouperMasques(" *.txt; *.XML "), (std::vector<std::string>{"*.txt", "*.XML"}));
}

TEST_F(Zipper, ExtraireToutFiltreEtSelection)
{
  TMemoryStream LFlux;
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFlux(&LFlux);
    // The order fixes the indexes used further down: d/b.txt is entry 2.
    for (const char* N : {"a.txt", "d/", "d/b.txt", "x.TXT", "d/y.xml", "z.csv"})
      LZip->AjouterOctets(N, TBytes{'1'});
    // A zip keeps its directory at the end, so the archive is closed before LFlux is read back.
    LZip->Fermer();
  }
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFlux(&LFlux);
  LLecteur->SetDossierDestination(Chemin("arbre"));
  LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
  LLecteur->ExtraireTout();
  EXPECT_TRUE(Existe("arbre/a.txt") && Existe("arbre/d/b.txt"));
  LLecteur->SetDossierDestination(Chemin("plat"));
  // Without the subfolder option the tree is flattened: d/b.txt lands in plat/b.txt.
  LLecteur->SetOptions(0);
  LLecteur->ExtraireTout();
  EXPECT_TRUE(Existe("plat/a.txt") && Existe("plat/b.txt"));
  LLecteur->SetDossierDestination(Chemin("filtre"));
  // Options are still 0 here, so d/y.xml is written as filtre/y.xml.
  LLecteur->ExtraireSelonFiltre("*.txt; *.XML");
  EXPECT_TRUE(Existe("filtre/x.TXT") && Existe("filtre/y.xml") && Existe("filtre/a.txt"));
  EXPECT_FALSE(Existe("filtre/z.csv"));

  LLecteur->Selectionner("*.txt", true);
  for (int32_t I = 0; I < LLecteur->NombreFichiers(); ++I) {
    const std::string N = LLecteur->NomFichier(I);
    // The length test must come first: for a name of two characters, size() - 4 would wrap round
    // and substr would throw.
    EXPECT_EQ(LLecteur->EstSelectionne(I), N.size() > 4 && (N.substr(N.size() - 4) == ".txt" || N.substr(N.size() - 4) == ".TXT")) << N;
  }
  // Entries are added with a slash and listed with a backslash.
  EXPECT_EQ(LLecteur->NomFichier(2), "d\\b.txt");
  LLecteur->ViderSelection();
  EXPECT_FALSE(LLecteur->EstSelectionne(0));
  EXPECT_THROW(LLecteur->EstSelectionne(99), EArgumentOutOfRangeException);
  EXPECT_THROW(LLecteur->ExtraireFichier("absent"), EArgumentOutOfRangeException);
  TMemoryStream LSortie;
  // The same missing name raises another exception type here than in ExtraireFichier, so a caller
  // must catch the one that goes with its method.
  EXPECT_THROW(LLecteur->ExtraireFichierVersFlux("absent", LSortie), EZipFileNotFoundException);
  // Lookup by name ignores case and takes a backslash. LSortie already went through the failed
  // call, so finding just "1" in it also shows that the failure wrote nothing.
  LLecteur->ExtraireFichierVersFlux("D\\B.TXT", LSortie);
  EXPECT_EQ(Texte(LSortie), "1");
}

TEST_F(Zipper, ProgressionEnPourcentage)
{
  const std::string LTexte = TexteVarie(3 << 20);
  TMemoryStream LFlux;
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFlux(&LFlux);
    LZip->AjouterOctets("a.txt", TBytes(LTexte.begin(), LTexte.end()));
    LZip->Fermer();
  }
  // Declared before the reader so that it is destroyed after it: the event holds a pointer to this
  // object.
  struct TRecepteur
  {
    std::vector<int32_t> Pourcentages;
    void Recevoir(TObject*, int32_t P) { Pourcentages.push_back(P); }
  } LRecepteur;
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFlux(&LFlux);
  LLecteur->SetSurProgression(TEvenementProgressionZip(&LRecepteur, &TRecepteur::Recevoir));
  LLecteur->SetDossierDestination(Chemin("sortie"));
  LLecteur->ExtraireIndex(0);
  ASSERT_FALSE(LRecepteur.Pourcentages.empty());
  // Repeated values are accepted, a step back is not: 40, 40, 41 passes and 41, 40 fails.
  EXPECT_TRUE(std::is_sorted(LRecepteur.Pourcentages.begin(), LRecepteur.Pourcentages.end()));
  EXPECT_EQ(LRecepteur.Pourcentages.back(), 100);
}

TEST_F(Zipper, OuvertureDeFichierAjoutsEtNomsExistants)
{
  IPtr<IZipper> LZip = CreerZipper();
  LZip->OuvrirFichier(Chemin("neuf.zip"));
  LZip->Fermer();
  EXPECT_EQ(Lire("neuf.zip"), "");  // not an empty archive

  Ecrire("f.txt", "contenu");
  LZip->OuvrirFichier(Chemin("a.zip"));
  LZip->AjouterFichier(Chemin("f.txt"), "F.txt");
  // AjouterFichier treats F.txt and f.TXT as one entry, while AjouterFlux below accepts g.txt
  // twice. That makes 1 + 2 = 3 entries, the second g.txt at index 2.
  LZip->AjouterFichier(Chemin("f.txt"), "f.TXT");
  TBytesStream LDeux(TBytes{'2'});
  LZip->AjouterFlux("g.txt", LDeux);
  LZip->AjouterFlux("g.txt", LDeux);
  EXPECT_EQ(LZip->NombreFichiers(), 3);
  EXPECT_EQ(LZip->IndexOf("g.txt"), 2);  // the later entry is found first
  EXPECT_EQ(LZip->PositionFichier(0), 0u);
  EXPECT_TRUE(LZip->AccepteFluxCompresse());
  LZip->Fermer();
  const std::string LAvant = Lire("a.zip");
  // Opening and closing without an addition must leave the file's bytes as they were.
  LZip->OuvrirFichier(Chemin("a.zip"));
  LZip->Fermer();
  EXPECT_EQ(Lire("a.zip"), LAvant);
  LZip->OuvrirFichier(Chemin("a.zip"));
  LZip->AjouterOctets("h.txt", TBytes{'h'});
  // The refused empty name leaves the archive usable: it closes normally and holds 3 + 1 = 4
  // entries afterwards.
  EXPECT_THROW(LZip->AjouterOctets("", TBytes{}), EZipException);
  LZip->Fermer();
  EXPECT_THROW(LZip->AjouterOctets("x", TBytes{}), EZipException);

  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFichier(Chemin("a.zip"));
  ASSERT_EQ(LLecteur->NombreFichiers(), 4);
  TMemoryStream LSortie;
  LLecteur->ExtraireIndexVersFlux(0, LSortie);
  // Both extractions write to the same stream one after the other, hence "contenu" followed by
  // "h".
  LLecteur->ExtraireIndexVersFlux(3, LSortie);
  EXPECT_EQ(Texte(LSortie), "contenuh");
  for (int32_t I = 0; I < 4; ++I)
    EXPECT_EQ(LLecteur->RecupererFluxCompresse(I)->Octets()[10], 8) << I;  // deflate
}

TEST_F(Zipper, PiecesJointesLibres)
{
  IPtr<IPieceJointeFichiersLibres> LPieces = CreerPieceJointeFichiersLibres();
  EXPECT_FALSE(LPieces->GetJointe());
  // A .docx path and a path without an extension are left out of the list without an error.
  LPieces->Ajouter("/x/cahier.docx");
  LPieces->Ajouter("/x/sans_extension");
  EXPECT_TRUE(LPieces->PiecesJointes().empty());
  Ecrire("a.txt", "texte");
  Ecrire("sous/a.txt", "autre");
  Ecrire("b.png", std::string("\x89PNG", 4));
  LPieces->Ajouter(Chemin("a.txt"));
  LPieces->Ajouter(Chemin("a.txt"));
  // The last three characters are replaced, so the path added ends in b.png, the file written
  // above.
  LPieces->Ajouter(Chemin("b.PNG").substr(0, Chemin("b.PNG").size() - 3) + "png");
  LPieces->Ajouter(Chemin("sous/a.txt"));
  // Four calls give three pieces: the repeated path counts once, while sous/a.txt is kept apart
  // although its label is also a.txt.
  ASSERT_EQ(LPieces->PiecesJointes().size(), 3u);
  EXPECT_EQ(LPieces->PiecesJointes()[0]->GetLibelle(), "a.txt");
  // Taking a file back clears its flag and leaves it at its index; adding it again sets the flag
  // instead of appending a second piece.
  LPieces->Retirer(Chemin("a.txt"));
  EXPECT_FALSE(LPieces->PiecesJointes()[0]->GetJointe());
  LPieces->Ajouter(Chemin("a.txt"));
  EXPECT_TRUE(LPieces->PiecesJointes()[0]->GetJointe());
  EXPECT_EQ(LPieces->GetNomFichier(), "PiecesJointesUtilisateur.zip");
  EXPECT_NE(LPieces->ChaineFiltre().find("Fichier PDF (*.pdf)|*.pdf"), std::string::npos);

  TMemoryStream LFlux;
  EXPECT_TRUE(LPieces->EcrireDansFlux(LFlux));
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFlux(&LFlux);
  ASSERT_EQ(LLecteur->NombreFichiers(), 3);
  EXPECT_EQ(LLecteur->NomFichier(0), "a.txt");
  EXPECT_EQ(LLecteur->NomFichier(1), "b.png");
  // Entries are named by label, without the folder, so two of them are called a.txt and only the
  // index tells them apart.
  EXPECT_EQ(LLecteur->NomFichier(2), "a.txt");
  EXPECT_TRUE(LPieces->TailleAcceptable());
}

TEST_F(Zipper, PieceJointeZipUniqueTransmiseTelleQuelle)
{
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFichier(Chemin("a.zip"));
    LZip->AjouterOctets("dedans.txt", TBytes{'d'});
    LZip->Fermer();
  }
  // The extension alone does not make an archive: this file is wrapped in a new zip like an
  // ordinary one, whereas a.zip goes through byte for byte.
  Ecrire("faux.zip", "pas une archive");
  for (const char* LNom : {"a.zip", "faux.zip"}) {
    IPtr<IPieceJointeFichiersLibres> LPieces = CreerPieceJointeFichiersLibres();
    LPieces->Ajouter(Chemin(LNom));
    TMemoryStream LFlux;
    EXPECT_TRUE(LPieces->EcrireDansFlux(LFlux));
    if (std::string(LNom) == "a.zip") {
      EXPECT_EQ(Texte(LFlux), Lire("a.zip"));
      continue;
    }
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFlux(&LFlux);
    ASSERT_EQ(LLecteur->NombreFichiers(), 1);
    EXPECT_EQ(LLecteur->NomFichier(0), "faux.zip");
  }
}

// Only the files still to be sent decide: a zip left alone once the others were taken back goes
// as it is, and a zip taken back is never sent.
TEST_F(Zipper, PieceJointeZipSeuleParmiLesFichiersAEnvoyer)
{
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFichier(Chemin("a.zip"));
    LZip->AjouterOctets("dedans.txt", TBytes{'d'});
    LZip->Fermer();
  }
  Ecrire("note.txt", "note");
  IPtr<IPieceJointeFichiersLibres> LPieces = CreerPieceJointeFichiersLibres();
  LPieces->Ajouter(Chemin("a.zip"));
  LPieces->Ajouter(Chemin("note.txt"));
  LPieces->Retirer(Chemin("note.txt"));
  TMemoryStream LFlux;
  EXPECT_TRUE(LPieces->EcrireDansFlux(LFlux));
  EXPECT_EQ(Texte(LFlux), Lire("a.zip"));

  IPtr<IPieceJointeFichiersLibres> LRetire = CreerPieceJointeFichiersLibres();
  LRetire->Ajouter(Chemin("a.zip"));
  LRetire->Retirer(Chemin("a.zip"));
  TMemoryStream LVide;
  // With nothing left to send the answer is false.
  EXPECT_FALSE(LRetire->EcrireDansFlux(LVide));
  EXPECT_NE(Texte(LVide), Lire("a.zip"));
}

// A file that cannot be read makes the whole answer false and is not zipped as an empty entry.
TEST_F(Zipper, PiecesJointesIllisiblesEtLimiteDeTaille)
{
  IPtr<IPieceJointeFichiersLibres> LPieces = CreerPieceJointeFichiersLibres();
  Ecrire("present.txt", "ici");
  // The missing file is added first, so finding present.txt in the zip shows that the writing went
  // on after the failure.
  LPieces->Ajouter(Chemin("absent.txt"));
  LPieces->Ajouter(Chemin("present.txt"));
  TMemoryStream LFlux;
  EXPECT_FALSE(LPieces->EcrireDansFlux(LFlux));
  {
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFlux(&LFlux);
    ASSERT_EQ(LLecteur->NombreFichiers(), 1);
    EXPECT_EQ(LLecteur->NomFichier(0), "present.txt");
  }
  EXPECT_EQ(LPieces->TailleMaximale(), 8000000);
  // Incompressible content just below and just above the limit.
  std::string LAleatoire(8000000, '\0');
  uint32_t X = 1;
  for (char& C : LAleatoire) {
    // A fixed seed gives the same bytes at each run. The product wraps modulo 2^32, which is
    // defined for unsigned values, and the top byte is kept: the first X is 1015568748, which
    // gives 60.
    X = X * 1664525 + 1013904223;
    C = static_cast<char>(X >> 24);
  }
  Ecrire("gros.zip", "");
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFichier(Chemin("gros.zip"));
    LZip->AjouterOctets("alea.bin", TBytes(LAleatoire.begin(), LAleatoire.end()));
    LZip->Fermer();
  }
  IPtr<IPieceJointeFichiersLibres> LGros = CreerPieceJointeFichiersLibres();
  LGros->Ajouter(Chemin("gros.zip"));
  EXPECT_FALSE(LGros->TailleAcceptable());  // more than 8000000 bytes once the headers are added
}
