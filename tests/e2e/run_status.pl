# Usage: perl run_status.pl DIR keep-hup|ignore-hup COMMAND...
# Runs COMMAND with its pid in DIR/pid; when it ends, writes "exit N" or "signal N" to
# DIR/status. The wrapper outlives a hang-up, to report it; with ignore-hup the command
# starts with SIGHUP ignored.
use strict;
my ($dir, $hup, @command) = @ARGV;
my $pid = fork() // die "fork: $!";
if ($pid == 0) {
  $SIG{HUP} = 'IGNORE' if $hup eq 'ignore-hup';
  exec(@command) or die "exec: $!";
}
$SIG{HUP} = 'IGNORE';
open(my $file, '>', "$dir/pid.new") or die; print $file $pid; close $file;
rename("$dir/pid.new", "$dir/pid");
waitpid($pid, 0);
my $status = $?;
open($file, '>', "$dir/status.new") or die;
print $file (($status & 127) ? "signal " . ($status & 127) : "exit " . ($status >> 8));
close $file;
rename("$dir/status.new", "$dir/status");
