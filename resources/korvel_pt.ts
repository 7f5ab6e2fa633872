<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Ctec</name>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>Arranque do sistema</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>Foi gerado um reset de software</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Erro 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Erro 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Avaria de hardware</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>A gravar os parâmetros na Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>A ler os parâmetros da Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Teste periódico</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Envio à CRA adicionado: </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Envio ao servidor adicionado:</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>Envio de e-mail adicionado: </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>Envio de SMS adicionado: </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Erro ao atualizar a hora do servidor</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Hora do servidor atualizada</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Comando enviado</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM não inicializado</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM inicializado</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Envia Hexa por COM: </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Envia String por COM: </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>Módulo GPRS não inicializado</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>Módulo GPRS inicializado</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>O módulo GPRS é ligado</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>O módulo GPRS é desligado</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Envio por GPRS: </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING recebido</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Recebido por GPRS: </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS: Não é possível resolver o DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS: Socket aberto demasiado tempo</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS: Erro de socket</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Erro ao atualizar a hora do GPRS</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>Hora do GPRS atualizada</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>Módulo GPRS detetado</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>Falta o PIN</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>A procurar o SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM e PIN corretos</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>Módulo GPRS pronto</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>Ligação GPRS criada</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS: Envio à CRA (apagado): </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS: Envio à CRA: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS: E-mail enviado: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS: E-mail enviado (apagado):</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS: SMS enviado: </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS: SMS enviado (apagado):</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS: SMS recebido</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS: Entrada em bidirecional com a central</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS: Saída de bidirecional com a central</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet desativado</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet ativado</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL: LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL: LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL: 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL: Erro de negociação</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL: DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL: Resposta recebida da CRA: </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL: Socket aberto para a CRA</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL: Socket fechado para a CRA</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL: A resolver o DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL: Envio à CRA (apagado): </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL: Envio à CRA: </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL: Início da ligação ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL: Ligado à rede</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL: Ligado ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL: Subscrito no servidor</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL: Erro de ligação ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL: Erro de ligação à rede</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL: Erro de resposta do servidor</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL: Envio ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL: Envio de e-mail (apagado): </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL: Envio de e-mail: </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL: Entrada em bidirecional com a central</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL: Saída de bidirecional com a central</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>E/S não inicializadas</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>E/S inicializadas</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Entrada disparada: </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Entrada reposta: </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Saída disparada: </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Saída reposta: </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Não é permitido alterar a saída: </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Perda de </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Recuperado </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Tamper disparado</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Alimentação recuperada</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Alimentação baixa</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Tamper reposto</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Perdeu-se a comunicação com a central</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>A central responde</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Dados recebidos: </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Envia comando à central: </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Comando de telecontrolo: </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Perda de comunicação com a central</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Recuperação da comunicação com a central</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Recebido da central: </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirecional recebido da central: </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>passagem a teste z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>fim de teste z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>passagem a alarme z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>fim de alarme z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>passagem a avaria z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>fim de avaria z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>passagem a inibição z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>fim de inibição z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Falha de comunicação entre interface e central</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Recuperação da comunicação entre interface e central</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Envia comando de utilizador à central</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Recebido da central:</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>Sem comunicação com a central</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Resposta da central</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Passagem a alarme detetor z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>Fim de alarme detetor z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Passagem a alarme botoneira z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>Fim de alarme botoneira z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Passagem a avaria z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>Fim de avaria z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Passagem a inibição z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>Fim de inibição z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Passagem a teste z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>Fim de teste z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Passagem a alarme em teste z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>Fim de alarme em teste z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>Falha 220V</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V recuperado</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Falha de bateria</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Bateria recuperada</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme sensor</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme técnico</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme detetor escravo</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme temperatura</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumo</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme botoneira escrava</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme botoneira (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme botoneira exterior</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme teste incêndio</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme teste não configurado</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Avaria comunicação repetidor</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Avaria comunicação central</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Avaria comunicação controlador</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Avaria comunicação módulo 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Avaria comunicação módulo CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Avaria comunicação módulo Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Avaria carregador baterias</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Avaria bateria avariada</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Avaria sem bateria</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Avaria bateria descarregada</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Avaria bateria sobrecarregada</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Avaria baixa tensão</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Avaria sobretensão</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Avaria sem alimentação</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Avaria saída 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Avaria laço curto-circuito</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Avaria sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Avaria sujidade</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Avaria laço aberto</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Avaria consumo laço</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Avaria ponto não responde</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Avaria KMAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Avaria KMAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Avaria MSTAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Avaria MSTAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Avaria técnica</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Avaria relé linha aberta</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Avaria relé curto-circuito</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Avaria relé não ativo</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Avaria relé 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Ponto inibido</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zona inibida</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>AVARIA NO LAÇO</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>AVARIA NAS SIRENES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>AVARIA DE ALIMENTAÇÃO</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>AVARIA DERIV. À TERRA</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>AVARIA FORA DE SERVIÇO</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>AVARIA DE SISTEMA</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>AVARIA EM RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ELEMENTO NÃO RESPONDE</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RESPOSTA DUPLA</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TIPO ALTERADO</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>CORTE EM ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>CRUZAMENTO EM ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ELEMENTO SUJO</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ATIVAÇÃO MANUAL DE EVACUAÇÃO</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DISPARO MANUAL DE SIRENES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>INIBIÇÃO DE ZONA</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>INIBIÇÃO DE RELÉS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>INIBIÇÃO DE SIRENES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>INIBIÇÃO DE ELEMENTO</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>  Reconhecido   </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>FALHA DE 24V NO MÓDULO</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SINAL TÉCNICO</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATERIA PRIMÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATERIA SECUNDÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER ABERTO (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERRO FATAL (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERRO DE RADIOFREQUÊNCIA</translation>
    </message>
</context>
<context>
    <name>TaulaTipusEquip</name>
    <message>
        <source>Equipo no configurado</source>
        <translation>Equipamento não configurado</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Detetor térmico</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Detetor iónico</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Detetor ótico (fotoelétrico)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Botoneira manual de alarme (MCP)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Módulo de controlo de saída</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Módulo de entrada</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Módulo de sistema de sprinklers</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>Detetor VIEW</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>Módulo CDI de zonas convencionais</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Saída de sirene</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>Módulo AUXILIAR (sinal técnico)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Módulo monitor de zonas convencionais (ZMX ou M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Detetor multicritério</translation>
    </message>
</context>
<context>
    <name>korvel</name>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Acessos<byte value="xd" />
Funcionamento do botão </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Saída que é ativada, condição de entrada, tempo da entrada e tempo de desativação da saída<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Acessos<byte value="xd" />
Nome descritivo do botão </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Parâmetro : </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo a abrir, botão </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo aberto, botão </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo a fechar, botão </translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Central: </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Laço: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>End: </translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Alarme botoneira</translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>Alarme de sistema</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Evacuação manual</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Avaria</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>EVENTO</translation>
    </message>
</context>
<context>
    <name>korvel::tables</name>
    <message>
        <source>Código CID</source>
        <translation>Código CID</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Tipo evento</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
</context>
</TS>
