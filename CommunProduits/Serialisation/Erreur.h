#pragma once
// Errors: results that carry a message; a cancellation is an error marked as such. Parsers
// return an IErreur, nil on success, instead of raising.

#include "CommunProduits/Serialisation/I_Erreur.h"
#include "CommunProduits/Serialisation/Resultat.h"

class TErreur_ : public TResultat, public IErreur
{
  VN_CLASSE(TErreur_, TResultat, TVia<IResultat, IErreur>, IErreur)
public:
  using TResultat::TResultat;
  VN_RENVOYER_RESULTAT_(TResultat)
  bool EstErreur() override { return true; }  // the one IResultat operation that changes here
  void AjouterAErreur(IPtr<IErreur>& ADestination, const std::string& AMessage) override;
};

class TErreur : public TErreur_
{
  VN_CLASSE(TErreur, TErreur_)
public:
  explicit TErreur(bool ALiberer = true) : TErreur_(ALiberer) {}
  explicit TErreur(std::string AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}
  explicit TErreur(const char* AMessage) : TErreur(std::string(AMessage)) {}

  std::string GetMessage() override { return FMessage; }
  // The result's content, then the message.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::string FMessage;
};

class TErreurAnnulation : public TErreur
{
  VN_CLASSE(TErreurAnnulation, TErreur)
public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// Adds ASource (which must answer IResultat) under ADestination, first created as an error of
// message AMessage when nil; nothing when ASource is nil.
void AjouterErreur(const IPtr<IInterface>& ASource, IPtr<IErreur>& ADestination, const std::string& AMessage);
// The same; the message is formatted only when the destination has to be created.
void AjouterErreurInterface(const IPtr<IInterface>& ASource, IPtr<IErreur>& ADestination, std::string_view AFormat,
                            std::initializer_list<TArgFormat> AArguments);
void AjouterErreurResultat(const IPtr<IResultat>& ASource, IPtr<IErreur>& ADestination, std::string_view AFormat,
                           std::initializer_list<TArgFormat> AArguments);
