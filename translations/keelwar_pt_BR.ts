<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, tudo pronto?</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 voltou. O jogo continua.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 saiu do jogo.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, posicione seus navios.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 salvou o jogo e saiu.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, escolha a posição final do seu %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, você venceu!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, você perdeu!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, escolha um navio primeiro!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, você afundou o %3 de %2!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%2 de %1</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Sobre</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Conectar</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>&amp;Desistir</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>&amp;Entrar no jogo do amigo</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>&amp;Carregar jogo</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Música</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Novo jogo</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opções</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>Sa&amp;ir</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>&amp;Salvar jogo</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Enviar</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>&amp;Recordes</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Tentar agora</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Um programa que não faz parte deste jogo tentou se conectar e foi recusado.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Endereço já está em uso</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Porta-aviões</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Todos os seus navios estão posicionados. Clique em Pronto.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Uma mensagem inválida do adversário foi ignorada.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>Tem certeza? Isso encerrará o jogo atual.</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Idioma do sistema</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Cancelado.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Endereço indisponível</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Não foi possível conectar. IP inválido ou adversário indisponível.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>Não foi possível encontrar %1.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Não foi possível carregar a imagem "%1".</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Não é possível aguardar a conexão do seu adversário.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Não é possível gravar o arquivo de pontuações "%1" (%2). A vitória só fica guardada até o Keel War ser fechado.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Porta-helicópteros</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Histórico do chat</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Clique em Arquivo ou pressione F8 para começar um novo jogo.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Clique no menu para posicionar seus navios. Clique em Pronto ao terminar.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Parabéns</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Conectando...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Problema de conexão: não foi possível conectar!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Problema de conexão: não é possível aguardar o adversário!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Problema de conexão: desconectado!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Conexão perdida. Aguardando o retorno de %1.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Problema de conexão detectado. A conexão foi perdida.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Conexão recusada</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Conexão redefinida</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Tempo de conexão esgotado</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Destróier</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Desconectado</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disco cheio</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Fim do turno</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Nome do jogador:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Digite o IP do seu amigo para entrar.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Digite o IP do seu amigo para entrar:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Digite sua mensagem abaixo para enviá-la.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Acesso ao arquivo negado</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Arquivo não encontrado</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Arquivo salvo como: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Posição do arquivo ao fim da leitura: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Posição do arquivo ao abrir: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Para se conectar, seu adversário precisa do seu endereço IP.  </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP amigo:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>Endereço IP do amigo</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Jogo carregado.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Jogo salvo.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Tipo de jogo</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Jogos na sua rede:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Passe este IP para o seu amigo entrar no seu jogo!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Recordes..TROUXA!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Melhores pontuações</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Acertou!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Host não encontrado</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>Erro de E/S %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informação</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Jogo online</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Nome de arquivo inválido</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Entrada numérica inválida</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Entrar de novo</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>O Keel War usará o idioma escolhido a partir da próxima vez que for aberto.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>Arquivos do KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>Jogos do KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>Jogos online do KeelWar</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Novo jogo</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>O Keelwar não pode aguardar a conexão do seu adversário.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>O Keelwar está aguardando a conexão do seu adversário.   </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Vamos jogar!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>As linhas digitadas enquanto a conexão estava caída não foram enviadas.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>Aguardando conexão...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Busca na rede local indisponível.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Mensagem muito longa</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Água.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Dois jogadores</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Partida de dois jogadores</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Não há espaço de buffer disponível</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Sem rota para o host</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Open Ship Data</source>
            <translation>Abrir dados da frota</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Operação não suportada</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permissão negada</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Posicionar navios</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Aleatório</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jogar</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Tabuleiro do jogador 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Tabuleiro do jogador 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Digite o nome do jogador 1: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Digite o nome do jogador 2: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Digite seu nome: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Aguarde...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Clique em Jogar para começar o jogo.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Leitura além do fim do arquivo</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Pronto.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Salvar dados da frota como</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Salvando jogo...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>&amp;Battle Bob mais esperto</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Um jogador</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Partida de um jogador</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Partida de um jogador contra o Battle Bob mais esperto</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Conexão interrompida pelo software</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Efeitos sonoros</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Novo jogo</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>Criar &amp;novo jogo</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Submarino</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>A conexão caiu. O jogo aguardará até 10 minutos pelo retorno de %1.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>O outro programa deu uma resposta falsa a um tiro. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>O outro programa não informou que seu navio foi afundado. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>O outro programa está em outro jogo, por isso foi recusado.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>O outro programa saiu antes que sua frota pudesse ser verificada. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>O outro programa posicionou uma frota que viola as regras. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>O outro programa enviou uma mensagem que não existe em um jogo limpo. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>A resposta do outro programa não corresponde à frota que ele posicionou. O jogo acabou.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>O registro deste jogo no outro programa é diferente do daqui. O jogo acabou.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Não é possível gravar o arquivo de configurações, então o Keel War mantém o idioma.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Este arquivo tem o lado de %1: %2 é o anfitrião, %3 o convidado.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Este arquivo não é um jogo salvo do Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Este arquivo não é um jogo online que possa continuar.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Este jogo é privado. A janela do seu amigo mostra o mesmo código: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Para entrar no jogo de um amigo, digite o endereço IP dele. Se não souber, pergunte a ele.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Para:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Arquivos abertos demais</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Ver recordes</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Aguardando</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Aguardando %1 terminar de posicionar os navios</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>Aguardando o tiro de %1.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Aguardando %1 carregar este jogo também.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>Você já atirou aí!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Você precisa posicionar TODOS os seus navios.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Seu IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Sua mensagem</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Seu roteador não abriu as portas %1 e %2. Encaminhe manualmente as portas TCP %1 e %2 para este computador.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>posição final</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>atingido</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>tiro na água</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>desconhecido</translation>
        </message>
        <message>
            <source>water</source>
            <translation>água</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>seu %1</translation>
        </message>
    </context>
</TS>
