#pragma once
// The errors that the update service's methods answer with. They travel on the pipe as
// serialisable error results (the TErreur part, then their own fields) and are re-created here by
// class name, so that the console words them in the language of its own interface.
//
//   catch (const EResultat& E) {
//     if (IPtr<IErreurTypeMimeNonValide> LMime = Comme<IErreurTypeMimeNonValide>(E.Resultat()))
//       MontrerPage(LMime->GetContenuReponse());   // what a proxy answered instead of the file
//   }

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/Erreur.h"

VN_RESOURCESTRING(ErreursSvcMaj_RS_VersionIncorrecte_S, "La version %s n'est pas disponible.");
VN_RESOURCESTRING(ErreursSvcMaj_RS_VersionEnCours_S, "La version %s est déjà en cours de téléchargement.");
VN_RESOURCESTRING(ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD,
                  "Le téléchargement a été annulé. La place disponible sur le lecteur %s est insuffisante (%d Mo restants).");
VN_RESOURCESTRING(ErreursSvcMaj_RS_TypeMimeNonValide, "Le Type Mime n'est pas valide : %s");
VN_RESOURCESTRING(ErreursSvcMaj_RS_FichierNonSigne, "Le fichier reçu n'est pas correctement signé. Code Erreur : %s");
VN_RESOURCESTRING(ErreursSvcMaj_RS_ErreurInstallation, "Au moins un processus en exécution empêche le lancement de l'installation. %s");
VN_RESOURCESTRING(ErreursSvcMaj_RS_ErreurSignature,
                  "Le service de mise à jour ne peut pas vérifier les signatures numériques des exécutables qu'il télécharge "
                  "sur ce poste. Veuillez effectuer les mises à jour Windows.");

struct IErreurTypeMimeNonValide : IInterface
{
  VN_IID(IErreurTypeMimeNonValide, "{78D86EC1-8609-4030-9B20-338C6A8262D1}");
  // The content that the download server (or a proxy) answered, typically an HTML page.
  virtual std::string GetContenuReponse() = 0;
};

// What the update service's errors share: they derive from TErreur in the registry, and their
// instanciators are switched off when the module withdraws them.
class TErreurSvcMaj : public TErreur
{
public:
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

protected:
  using TErreur::TErreur;
};

// The error of a class that carries one text, worded by one resource string.
class TErreurSvcMajTexte : public TErreurSvcMaj
{
public:
  const std::string& Texte() const { return FTexte; }
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  explicit TErreurSvcMajTexte(bool ALiberer) : TErreurSvcMaj(ALiberer) {}
  TErreurSvcMajTexte(const TChaineRessource& AChaine, std::string ATexte);
  std::string Libeller(const TChaineRessource& AChaine) const { return Format(AChaine, {FTexte}); }

private:
  std::string FTexte;
};

class TSvcMajErreurVersionInexistante : public TErreurSvcMajTexte
{
  VN_CLASSE(TSvcMajErreurVersionInexistante, TErreurSvcMajTexte)
public:
  explicit TSvcMajErreurVersionInexistante(bool ALiberer = true) : TErreurSvcMajTexte(ALiberer) {}
  explicit TSvcMajErreurVersionInexistante(std::string AVersion)
      : TErreurSvcMajTexte(ErreursSvcMaj_RS_VersionIncorrecte_S, std::move(AVersion))
  {}
  // Not the Boolean constructor.
  explicit TSvcMajErreurVersionInexistante(const char* AVersion) : TSvcMajErreurVersionInexistante(std::string(AVersion)) {}
  std::string GetMessage() override { return Libeller(ErreursSvcMaj_RS_VersionIncorrecte_S); }
};

class TSvcMajErreurVersionEnCours : public TErreurSvcMajTexte
{
  VN_CLASSE(TSvcMajErreurVersionEnCours, TErreurSvcMajTexte)
public:
  explicit TSvcMajErreurVersionEnCours(bool ALiberer = true) : TErreurSvcMajTexte(ALiberer) {}
  explicit TSvcMajErreurVersionEnCours(std::string AVersion) : TErreurSvcMajTexte(ErreursSvcMaj_RS_VersionEnCours_S, std::move(AVersion)) {}
  // Not the Boolean constructor.
  explicit TSvcMajErreurVersionEnCours(const char* AVersion) : TSvcMajErreurVersionEnCours(std::string(AVersion)) {}
  std::string GetMessage() override { return Libeller(ErreursSvcMaj_RS_VersionEnCours_S); }
};

class TSvcMajErreurFichierNonSigne : public TErreurSvcMajTexte
{
  VN_CLASSE(TSvcMajErreurFichierNonSigne, TErreurSvcMajTexte)
public:
  explicit TSvcMajErreurFichierNonSigne(bool ALiberer = true) : TErreurSvcMajTexte(ALiberer) {}
  explicit TSvcMajErreurFichierNonSigne(std::string ACodeErreur)
      : TErreurSvcMajTexte(ErreursSvcMaj_RS_FichierNonSigne, std::move(ACodeErreur))
  {}
  // Not the Boolean constructor.
  explicit TSvcMajErreurFichierNonSigne(const char* ACodeErreur) : TSvcMajErreurFichierNonSigne(std::string(ACodeErreur)) {}
  std::string GetMessage() override { return Libeller(ErreursSvcMaj_RS_FichierNonSigne); }
};

class TSvcMajErreurInstallation : public TErreurSvcMajTexte
{
  VN_CLASSE(TSvcMajErreurInstallation, TErreurSvcMajTexte)
public:
  explicit TSvcMajErreurInstallation(bool ALiberer = true) : TErreurSvcMajTexte(ALiberer) {}
  explicit TSvcMajErreurInstallation(std::string ADetails) : TErreurSvcMajTexte(ErreursSvcMaj_RS_ErreurInstallation, std::move(ADetails)) {}
  // Not the Boolean constructor.
  explicit TSvcMajErreurInstallation(const char* ADetails) : TSvcMajErreurInstallation(std::string(ADetails)) {}
  std::string GetMessage() override { return Libeller(ErreursSvcMaj_RS_ErreurInstallation); }
};

class TSvcMajErreurConnecWinHttp : public TErreurSvcMaj
{
  VN_CLASSE(TSvcMajErreurConnecWinHttp, TErreurSvcMaj)
public:
  explicit TSvcMajErreurConnecWinHttp(bool ALiberer = true) : TErreurSvcMaj(ALiberer) {}
  explicit TSvcMajErreurConnecWinHttp(int32_t ACodeErreur);
  int32_t CodeErreur() const { return FCodeErreur; }
  // The text of the journal event of the same failure.
  std::string GetMessage() override;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FCodeErreur = 0;
};

class TSvcMajErreurPlaceDisqueInsuffisante : public TErreurSvcMaj
{
  VN_CLASSE(TSvcMajErreurPlaceDisqueInsuffisante, TErreurSvcMaj)
public:
  explicit TSvcMajErreurPlaceDisqueInsuffisante(bool ALiberer = true) : TErreurSvcMaj(ALiberer) {}
  TSvcMajErreurPlaceDisqueInsuffisante(int32_t AMegaOctetsRestants, std::string ALecteur);
  int32_t MegaOctetsRestants() const { return FMegaOctetsRestants; }
  const std::string& Lecteur() const { return FLecteur; }
  std::string GetMessage() override;
  // The megabytes before the drive.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FMegaOctetsRestants = 0;
  std::string FLecteur;
};

class TSvcMajErreurTypeMimeNonValide : public TErreurSvcMaj, public IErreurTypeMimeNonValide
{
  VN_CLASSE(TSvcMajErreurTypeMimeNonValide, TErreurSvcMaj, IErreurTypeMimeNonValide)
public:
  explicit TSvcMajErreurTypeMimeNonValide(bool ALiberer = true) : TErreurSvcMaj(ALiberer) {}
  TSvcMajErreurTypeMimeNonValide(std::string ATypeMime, std::string AContenuReponse);
  const std::string& TypeMime() const { return FTypeMime; }
  std::string GetContenuReponse() override { return FContenuReponse; }
  std::string GetMessage() override { return Format(ErreursSvcMaj_RS_TypeMimeNonValide, {FTypeMime}); }
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::string FTypeMime;
  std::string FContenuReponse;
};

// No field of its own: its form is the TErreur part alone.
class TSvcMajErreurSignature : public TErreurSvcMaj
{
  VN_CLASSE(TSvcMajErreurSignature, TErreurSvcMaj)
public:
  explicit TSvcMajErreurSignature(bool ALiberer = true) : TErreurSvcMaj(ALiberer) {}
  std::string GetMessage() override { return ErreursSvcMaj_RS_ErreurSignature.Texte(); }
};

// Declares the eight classes, in the update service's order; a second call changes nothing.
void DeclarerErreursSvcMaj();
// Withdraws them (module shut-down): their names create nothing any more.
void RetirerErreursSvcMaj();
